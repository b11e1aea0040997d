'use strict';
// Steps on the page shared by the Chromium and the Firefox scenarios; each takes a page of
// either driver, which both answer evaluate().

// Waits until the service worker controls the page, so that a reload can be served offline.
async function untilServiceWorkerControls(page) {
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((taken, late) => {
        navigator.serviceWorker.addEventListener('controllerchange', taken);
        setTimeout(() => late(new Error('no service worker took the page')), 10000);
      });
    }
  });
}

const focused = (page) => page.evaluate(() => document.activeElement && document.activeElement.id);
const valueOf = (page, id) => page.evaluate((field) => document.getElementById(field).value, id);

// Presses that must leave the focus where it is, as on the desktop: [what is pressed, the steps
// before it, the element pressed (a selector) or a point of the page, the field that keeps the
// focus]. Points are for a 1024 by 700 page.
const pressesKeepingFocus = [
  ['a greyed key A at start', [], '[aria-label="цифра A"]', 'Edit2'],
  ['the greyed comma at start', [], '[aria-label="запятая"]', 'Edit2'],
  ['the disabled result field at start', [], '#Edit5', 'Edit2'],
  ['a label', [], '#Label1', 'Edit2'],
  ['the form\'s own background', [], {x: 40, y: 300}, 'Edit2'],
  ['the page around the form', [], {x: 1000, y: 690}, 'Edit2'],
  ['a greyed key after a field\'s entry', [['type', '8'], ['click', '#Edit1']], '[aria-label="цифра 9"]', 'Edit1'],
  ['the disabled convert key from the result field',
   [['type', '10'], ['click', '#Button17'], ['click', '#Edit5']], '#Button17', 'Edit5'],
];

const pressKeepingFocusName = ([what, , , field]) =>
  `a press on ${what} leaves the focus in ${field}, and typing goes on there`;

// Runs one row with real presses and keys: the focus stays, and what is typed next lands in the
// field (the result field takes no typing).
async function pressKeepingFocus(page, [, before, where, field]) {
  for (const [step, argument] of before) {
    if (step === 'type') await page.keyboard.type(argument);
    else await page.click(argument);
  }
  const typedBefore = await valueOf(page, field);
  const point = typeof where !== 'string' ? where : await page.evaluate((selector) => {
    const box = document.querySelector(selector).getBoundingClientRect();
    return {x: box.left + box.width / 2, y: box.top + box.height / 2};
  }, where);
  await page.mouse.click(point.x, point.y);
  if (await focused(page) !== field) throw new Error(`the focus went to ${await focused(page)}`);
  await page.keyboard.type('10');
  const typed = await valueOf(page, field);
  const expected = field === 'Edit5' ? typedBefore : typedBefore + '10';
  if (typed !== expected) throw new Error(`typing gave "${typed}", not "${expected}"`);
}

module.exports = {untilServiceWorkerControls, pressesKeepingFocus, pressKeepingFocusName, pressKeepingFocus};
