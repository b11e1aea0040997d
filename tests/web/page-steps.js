'use strict';
const assert = require('assert/strict');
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

// What is wrong with the page's layout on a narrow screen, read in the page: an empty list when
// the controls flow in one column, each caption above its field, the keypad a grid of the full
// width below them, text of 16 px at least, everything one presses 44 px at least each way,
// nothing overlapping, nothing wider than the screen and no scroll area but the page's own.
function narrowLayoutFaults(page) {
  return page.evaluate(() => {
    const faults = [];
    const box = (id) => document.getElementById(id).getBoundingClientRect();
    const controls = [...document.querySelectorAll('.radix-client > *')];
    const pressable = controls.filter((element) => element.tagName !== 'SPAN' || element.getAttribute('role'));
    for (const element of [...controls, document.querySelector('.radix-form > .radix-title')]) {
      const size = parseFloat(getComputedStyle(element).fontSize);
      if (size < 16) faults.push(`${element.id || element.className}: text of ${size} px`);
    }
    for (const element of pressable) {
      const {width, height} = element.getBoundingClientRect();
      if (width < 44 || height < 44) faults.push(`${element.id}: ${width} by ${height} px to press`);
    }
    for (const [label, field] of [['Label2', 'Edit2'], ['Label7', 'Edit1'], ['Label3', 'Edit3'],
                                  ['Label4', 'Edit4'], ['Label5', 'Edit5']]) {
      if (box(label).bottom > box(field).top) faults.push(`${label} is not above ${field}`);
      if (box(label).left < box(field).left - 1) faults.push(`${label} starts left of ${field}`);
    }
    const fields = ['Edit2', 'Edit1', 'Edit3', 'Edit4', 'Edit5'].map(box);
    fields.forEach((field, i) => {
      if (Math.abs(field.left - fields[0].left) > 1 || Math.abs(field.width - fields[0].width) > 1)
        faults.push(`field ${i} is out of the column`);
      if (i > 0 && field.top < fields[i - 1].bottom) faults.push(`field ${i} is above the one before it`);
    });
    const keys = [...document.querySelectorAll('.radix-client > button')]
        .filter((key) => !['Button17', 'Button21'].includes(key.id)).map((key) => key.getBoundingClientRect());
    const lowest = Math.max(box('Edit5').bottom, box('Button21').bottom);
    if (keys.some((key) => key.top < lowest)) faults.push('a key is above the fields');
    const keypadLeft = Math.min(...keys.map((key) => key.left));
    const keypadRight = Math.max(...keys.map((key) => key.right));
    if (Math.abs(keypadLeft - fields[0].left) > 1 || Math.abs(keypadRight - fields[0].right) > 1)
      faults.push(`the keypad spans ${keypadLeft} to ${keypadRight}, the fields ${fields[0].left} to ${fields[0].right}`);
    controls.forEach((a, i) => controls.slice(i + 1).forEach((b) => {
      const one = a.getBoundingClientRect(), other = b.getBoundingClientRect();
      if (one.left < other.right && other.left < one.right && one.top < other.bottom && other.top < one.bottom)
        faults.push(`${a.id} overlaps ${b.id}`);
    }));
    const page = document.documentElement;
    if (page.scrollWidth > page.clientWidth) faults.push(`the page is ${page.scrollWidth} px wide on ${page.clientWidth}`);
    faults.push(...scrollAreasBesideThePage());
    return faults;

    function scrollAreasBesideThePage() {
      return [...document.querySelectorAll('body, body *')].filter((element) => {
        const {overflowX, overflowY} = getComputedStyle(element);
        return /auto|scroll/.test(overflowX + overflowY) &&
               (element.scrollHeight > element.clientHeight || element.scrollWidth > element.clientWidth);
      }).map((element) => `${element.id || element.className || element.tagName} scrolls by itself`);
    }
  });
}

// The designed layout, read in the page: the frame and a few controls where the form places
// them, at their designed sizes, unscaled, and no scroll area but the page's own.
function designedLayoutFaults(page) {
  return page.evaluate(() => {
    const faults = [];
    const client = document.querySelector('.radix-client').getBoundingClientRect();
    const form = document.querySelector('.radix-form').getBoundingClientRect();
    if (form.width !== 634 || form.height !== 513) faults.push(`the form is ${form.width} by ${form.height}`);
    const designed = {Edit1: [32, 120, 305, 28], Edit5: [32, 400, 425, 28], Button17: [104, 272, 137, 81],
                      Button21: [488, 392, 113, 41], Button16: [488, 336, 41, 41]};
    for (const [id, [left, top, width, height]] of Object.entries(designed)) {
      const at = document.getElementById(id).getBoundingClientRect();
      const seen = [at.left - client.left, at.top - client.top, at.width, at.height];
      if (seen.join() !== [left, top, width, height].join()) faults.push(`${id} at ${seen}`);
    }
    if (getComputedStyle(document.getElementById('Label2')).fontSize !== '11px') faults.push('Label2 resized');
    for (const element of document.querySelectorAll('body, body *')) {
      if (getComputedStyle(element).transform !== 'none') faults.push(`${element.id || element.className} transformed`);
      const {overflowX, overflowY} = getComputedStyle(element);
      if (/auto|scroll/.test(overflowX + overflowY) && element.scrollHeight > element.clientHeight)
        faults.push(`${element.id || element.className || element.tagName} scrolls by itself`);
    }
    return faults;
  });
}

// Tries, in the page, what its policy must refuse: an inline script, a script of another origin
// and code made from text. Returns whether the inline script ran, the error that code from text
// met, and the directives the page was told it broke.
function probePolicy(page) {
  return page.evaluate(async () => {
    const inline = document.createElement('script');
    inline.textContent = 'window.inlineRan = true;';
    document.body.append(inline);
    const foreign = document.createElement('script');
    foreign.src = 'http://localhost:9/foreign.js';
    const stopped = new Promise((done) => { foreign.onerror = done; });
    document.body.append(foreign);
    await stopped;
    let fromText = 'ran';
    try { eval('1'); } catch (error) { fromText = error.name; }
    await new Promise((later) => setTimeout(later, 100));
    const refused = [...new Set(window.refusedByPolicy)].sort();
    window.refusedByPolicy = [];
    return {inlineRan: window.inlineRan === true, fromText, refused};
  });
}

// Runs each row [name, run, options] on what open(options) gives ({page, context, faults}):
// any fault the page reported fails the row, as does what check(opened) finds afterwards.
// Prints a line a row; returns how many failed.
async function runRows(rows, open, check = async () => {}) {
  let failed = 0;
  for (const [name, run, options] of rows) {
    const opened = await open(options);
    try {
      await run(opened);
      assert.deepEqual(opened.faults, []);
      await check(opened);
      console.log(`ok   ${name}`);
    } catch (error) {
      failed += 1;
      console.log(`FAIL ${name}\n     ${String(error.message).split('\n').join('\n     ')}`);
      if (opened.faults.length) console.log(`     ${opened.faults.join('\n     ')}`);
    } finally {
      await opened.context.close();
    }
  }
  return failed;
}

// The page's faults as they arrive: its uncaught errors and the errors it logs. The same calls
// serve Playwright's and Puppeteer's pages.
function collectFaults(page) {
  const faults = [];
  page.on('pageerror', (error) => faults.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') faults.push(`console error: ${message.text()}`);
  });
  return faults;
}

module.exports = {collectFaults, untilServiceWorkerControls, probePolicy, runRows, narrowLayoutFaults, designedLayoutFaults, pressesKeepingFocus, pressKeepingFocusName, pressKeepingFocus};
