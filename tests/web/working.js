// The working of the last conversion on the page, in Chromium or Firefox ESR through
// puppeteer-core: the ways in (a click on the label beside the result, F1, the label found in
// Chromium's accessibility tree), the working of each conversion and of none, its own tab order,
// Esc, its place beside the form or below it, and what is printed. Any page error fails a row.
// Usage: node working.js SITE_DIR SCREENSHOT_DIR chromium|firefox
'use strict';
const assert = require('assert/strict');
const path = require('path');
const puppeteer = require('puppeteer-core');
const {serveSite} = require('../../scripts/site-server');
const {collectFaults, runRows} = require('./page-steps');

const [siteDir, shotDir, browserName] = process.argv.slice(2);
const NoWorking = 'Хода перевода нет: число не переведено.';

function launch() {
  if (browserName === 'firefox') {
    return puppeteer.launch({browser: 'firefox', executablePath: '/usr/bin/firefox-esr',
                             headless: true});
  }
  assert.equal(browserName, 'chromium', 'the browser is chromium or firefox');
  return puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true,
                           args: ['--no-sandbox']});
}

const focused = (page) => page.evaluate(() => document.activeElement && document.activeElement.id);
const working = (page) => page.$eval('#WorkingMemo', (memo) => memo.textContent);
const workingShown = (page) => page.evaluate(() => {
  const memo = document.getElementById('WorkingMemo');
  return Boolean(memo) && !memo.closest('.radix-form').hidden;
});

// Waits until the working is shown and has the focus.
async function untilWorkingHasTheFocus(page) {
  await page.waitForFunction(() => document.activeElement &&
      document.activeElement.id === 'WorkingMemo' &&
      !document.activeElement.closest('.radix-form').hidden);
}

// Typed into the fields of the main form after clicking each, then the convert button.
async function convert(page, number, from, to, precision) {
  for (const [field, text] of [['Edit2', from], ['Edit1', number], ['Edit3', to],
                               ['Edit4', precision]]) {
    await page.click(`#${field}`);
    await page.click('#Button19'); // the keypad's clear-field key
    await page.keyboard.type(text);
  }
  await page.click('#Button17');
}

async function closeBoxByEnter(page) {
  const shown = await page.waitForSelector('dialog[open]');
  await page.keyboard.press('Enter');
  await page.waitForFunction((box) => !box.isConnected, {}, shown);
}

// The lines of the working, each split into its cells.
const rows = (text) => text.split('\n').map((line) => line.split(/[\s|│]+/).filter(Boolean));
function assertRowsInOrder(text, expected) {
  const lines = rows(text);
  let from = 0;
  for (const row of expected) {
    const found = lines.findIndex((line, index) => index >= from &&
        JSON.stringify(line) === JSON.stringify(row));
    assert.ok(found >= 0, `no row "${row.join(' ')}" in order in\n${text}`);
    from = found + 1;
  }
}

// 12,5 from 10 to 2, worked by hand: 12 = 2*6 + 0, 6 = 2*3 + 0, 3 = 2*1 + 1, 1 = 2*0 + 1, read
// from the last row up: 1100; 0,5 * 2 = 1,0 gives the digit 1 and the fraction ends.
const RowsOf12And5 = [['12', '6', '0', '0'], ['6', '3', '0', '0'], ['3', '1', '1', '1'],
                      ['1', '0', '1', '1'], ['0,5', '1,0', '1', '0']];

function findNode(node, matches) {
  if (!node) return null;
  if (matches(node)) return node;
  for (const child of node.children || []) {
    const found = findNode(child, matches);
    if (found) return found;
  }
  return null;
}

const scenarios = [
  ['opened by a click on the label beside the result: the note, the focus in the working',
   async (page) => {
     assert.equal(await workingShown(page), false);
     await page.click('#Label11');
     await untilWorkingHasTheFocus(page);
     assert.equal(await working(page), NoWorking);
     assert.equal(await page.title(), 'Перевод из одной системы счисления в другую');
   }],
  ['opened by F1 in the source base field', async (page) => {
    assert.equal(await focused(page), 'Edit2');
    await page.keyboard.press('F1');
    await untilWorkingHasTheFocus(page);
    assert.equal(await working(page), NoWorking);
    // F1 typed nothing into the field it was pressed in.
    assert.equal(await page.$eval('#Edit2', (field) => field.value), '');
  }],
  ['found in the accessibility tree: a button with its shortcut, the working a read-only text',
   async (page) => {
     const tree = await page.accessibility.snapshot({interestingOnly: false});
     const label = findNode(tree, (node) => node.role === 'button' && node.name === 'ход перевода');
     assert.ok(label, 'no button "ход перевода" in the accessibility tree');
     assert.equal(label.keyshortcuts, 'F1');
     await (await label.elementHandle()).click();
     await untilWorkingHasTheFocus(page);
     const opened = await page.accessibility.snapshot({interestingOnly: false});
     const text = findNode(opened, (node) => node.role === 'textbox' &&
                                             node.name === 'Ход перевода');
     assert.ok(text, 'no text box "Ход перевода" in the accessibility tree');
     assert.equal(text.readonly, true);
     assert.equal(text.multiline, true);
     assert.equal(text.focused, true);
     assert.ok(findNode(opened, (node) => node.role === 'button' &&
                                          node.name === 'закрыть ход перевода'));
   }, {only: 'chromium'}],
  ['the open working follows each conversion', async (page) => {
    await page.keyboard.press('F1');
    await untilWorkingHasTheFocus(page);
    await convert(page, '12,5', '10', '2', '4');
    assert.equal(await page.$eval('#Edit5', (field) => field.value), '1100,1');
    assertRowsInOrder(await working(page), RowsOf12And5);
    // 7 from 10 to 2: 7 = 2*3 + 1, 3 = 2*1 + 1, 1 = 2*0 + 1.
    await convert(page, '7', '10', '2', '0');
    assertRowsInOrder(await working(page), [['7', '3', '1', '1'], ['3', '1', '1', '1'],
                                            ['1', '0', '1', '1']]);
    assert.ok(!(await working(page)).includes('12,5'));
  }],
  ['a refused conversion and a cleared form show no working', async (page) => {
    await page.keyboard.press('F1');
    await untilWorkingHasTheFocus(page);
    await convert(page, '12,5', '10', '2', '4');
    assert.notEqual(await working(page), NoWorking);
    await convert(page, '12,5', '10', '17', '4');
    await closeBoxByEnter(page);
    assert.equal(await working(page), NoWorking);
    await convert(page, '12,5', '10', '2', '4');
    assert.notEqual(await working(page), NoWorking);
    await page.click('#Button21');
    assert.equal(await working(page), NoWorking);
    assert.equal(await workingShown(page), true);
  }],
  ['Tab stays in the working, Esc closes it and the focus goes back to the form', async (page) => {
    await page.keyboard.press('F1');
    await untilWorkingHasTheFocus(page);
    await page.keyboard.press('Tab');
    assert.equal(await focused(page), 'CloseButton');
    await page.keyboard.press('Tab');
    assert.equal(await focused(page), 'WorkingMemo');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    assert.equal(await focused(page), 'CloseButton');
    await page.keyboard.press('Escape');
    assert.equal(await workingShown(page), false);
    assert.equal(await focused(page), 'Edit2');
    // Esc in the form itself closes and clicks nothing.
    await page.keyboard.press('Escape');
    assert.equal(await page.$('dialog[open]'), null);
    await page.keyboard.press('F1');
    await untilWorkingHasTheFocus(page);
    await page.keyboard.press('Escape');
    assert.equal(await workingShown(page), false);
  }],
  ['a long working scrolls in its own box', async (page) => {
    await page.keyboard.press('F1');
    await untilWorkingHasTheFocus(page);
    // 0,123456789 has the denominator 2^9 * 5^9: into base 2 its period is far longer than
    // the 60 rows asked for.
    await convert(page, '0,123456789', '10', '2', '60');
    const [scrollHeight, clientHeight] = await page.$eval('#WorkingMemo',
        (memo) => [memo.scrollHeight, memo.clientHeight]);
    assert.ok(scrollHeight > clientHeight, `${scrollHeight} <= ${clientHeight}`);
    await page.focus('#WorkingMemo');
    await page.keyboard.press('End');
    await page.waitForFunction(() => document.getElementById('WorkingMemo').scrollTop > 0);
  }],
  ['beside the form on a wide screen, below it on a phone', async (page) => {
    await page.keyboard.press('F1');
    await untilWorkingHasTheFocus(page);
    const places = () => page.evaluate(() => [...document.querySelectorAll('.radix-form')].map(
        (frame) => { const r = frame.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; }));
    let [form, panel] = await places();
    assert.ok(panel[0] >= form[2] && panel[1] === form[1], `desktop: ${form} and ${panel}`);
    await page.setViewport({width: 390, height: 844});
    // Both drawn smaller, to the width of the screen.
    await page.waitForFunction(() => [...document.querySelectorAll('.radix-form')].every(
        (frame) => frame.getBoundingClientRect().right <= 390.5), {timeout: 5000});
    [form, panel] = await places();
    assert.ok(panel[1] >= form[3] - 0.5 && panel[1] - form[3] < 16, `phone: ${form} and ${panel}`);
  }],
  ['printed: the result and the working, not the keypad or the other fields', async (page) => {
    await page.keyboard.press('F1');
    await untilWorkingHasTheFocus(page);
    await convert(page, '12,5', '10', '2', '4');
    await page.emulateMediaType('print');
    const shown = await page.evaluate(() => Object.fromEntries(
        ['Button1', 'Button17', 'Button21', 'Edit1', 'Edit2', 'Label11', 'CloseButton', 'Edit5',
         'Label5', 'WorkingMemo'].map((id) => [id, getComputedStyle(document.getElementById(id))
             .display !== 'none'])));
    assert.deepEqual(shown, {Button1: false, Button17: false, Button21: false, Edit1: false,
                             Edit2: false, Label11: false, CloseButton: false, Edit5: true,
                             Label5: true, WorkingMemo: true});
    // The whole working goes on paper, not the part that fits its box on the screen.
    const [scrollHeight, clientHeight] = await page.$eval('#WorkingMemo',
        (memo) => [memo.scrollHeight, memo.clientHeight]);
    assert.ok(scrollHeight <= clientHeight + 1, `${scrollHeight} > ${clientHeight}`);
  }, {only: 'chromium'}], // the print media is emulated through Chromium's own protocol
];

async function openPage(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({width: 1280, height: 800});
  const faults = collectFaults(page);
  await page.goto(url);
  await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'Edit2');
  return {context, page, faults};
}

async function main() {
  const server = await serveSite(siteDir);
  const browser = await launch();
  const rows = scenarios.filter(([, , options = {}]) => !options.only || options.only === browserName)
      .map(([name, run, options]) => [name, (opened) => run(opened.page), options]);
  let failed = rows.length;
  try {
    failed = await runRows(rows, () => openPage(browser, server.url));
    // The working of 12,5 from 10 to 2 as the page shows it beside the form.
    const opened = await openPage(browser, server.url);
    await opened.page.keyboard.press('F1');
    await untilWorkingHasTheFocus(opened.page);
    await convert(opened.page, '12,5', '10', '2', '4');
    const file = path.join(shotDir, `page-working-${browserName}.png`);
    await (await opened.page.$('.radix-second')).screenshot({path: file});
    console.log(`saved ${file}`);
    await opened.context.close();
  } finally {
    await browser.close();
    await server.close();
  }
  console.log(`${rows.length - failed} of ${rows.length} scenarios passed in ${browserName}`);
  process.exit(failed === 0 && rows.length > 0 ? 0 : 1);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
