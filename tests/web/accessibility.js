// What a screen reader is given by the page in headless Chromium, read from the browser's own
// accessibility tree through the DevTools protocol, after real key presses and clicks.
// Usage: node accessibility.js SITE_DIR
// Every row runs in a fresh page; any page error or console error fails the row.
'use strict';
const assert = require('assert/strict');
const {chromium} = require('playwright-core');
const {serveSite} = require('../../scripts/site-server');
const {collectFaults, runRows} = require('./page-steps');

const [siteDir] = process.argv.slice(2);
const Title = 'Перевод из одной системы счисления в другую';
const ResultName = 'Переведённое число';

// The page's accessibility tree as the browser gives it to assistive technology: the nodes that
// are not ignored, each with its role, name, description, properties and children.
async function accessibilityTree(page) {
  const browser = await page.context().newCDPSession(page);
  const {nodes} = await browser.send('Accessibility.getFullAXTree');
  await browser.detach();
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const seen = nodes.filter((node) => !node.ignored).map((node) => ({
    id: node.nodeId,
    role: node.role && node.role.value,
    name: (node.name && node.name.value) || '',
    description: (node.description && node.description.value) || '',
    properties: Object.fromEntries((node.properties || []).map((p) => [p.name, p.value.value])),
    parentId: node.parentId,
    childIds: node.childIds || [],
  }));
  const shown = new Map(seen.map((node) => [node.id, node]));
  // The text under a node: its static text leaves in order, through ignored nodes too.
  const textOf = (id) => {
    const node = byId.get(id);
    if (!node) return '';
    if (!node.ignored && node.role && node.role.value === 'StaticText') return node.name.value;
    return (node.childIds || []).map(textOf).join('');
  };
  const live = (node) => node && node.properties.live !== undefined;
  return {
    nodes: seen,
    focused: seen.find((node) => node.properties.focused === true && node.role !== 'RootWebArea'),
    ancestors: (node) => {
      const chain = [];
      for (let at = shown.get(node.parentId); at; at = shown.get(at.parentId)) chain.push(at);
      return chain;
    },
    // The live regions' texts, in the page's order.
    liveTexts: () => seen.filter((node) => live(node) && !live(shown.get(node.parentId)))
        .map((node) => textOf(node.id)),
  };
}

async function openPage(browser, url) {
  const context = await browser.newContext({viewport: {width: 1024, height: 700}});
  const page = await context.newPage();
  const faults = collectFaults(page);
  await page.goto(url);
  await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'Edit2');
  return {context, page, faults};
}

const type = (page, text) => page.keyboard.type(text);
async function closeBox(page) {
  const shown = await page.locator('dialog[open]').elementHandle();
  await page.keyboard.press('Enter');
  await page.waitForFunction((dialog) => !dialog.isConnected, shown);
}
// The announcement runs once the click's handler is done; the tree follows the page a moment later.
const settled = (page) => page.waitForTimeout(150);

const scenarios = [
  ['the form is one application named by its caption, holding every control', async ({page}) => {
    const tree = await accessibilityTree(page);
    const form = tree.nodes.find((node) => node.role === 'application');
    assert.ok(form, 'no application in the tree');
    assert.equal(form.name, Title);
    const key = tree.nodes.find((node) => node.name === 'цифра 7');
    assert.ok(tree.ancestors(key).includes(form), 'a key outside the application');
    assert.ok(tree.ancestors(tree.focused).includes(form), 'the focused field outside the application');
    assert.equal(tree.nodes.filter((node) => node.role === 'application').length, 1);
  }],
  ['every result is told, five in a row, equal or not, each with the field\'s name', async ({page}) => {
    await type(page, '16');
    await page.click('#Edit1');
    await type(page, 'FF');
    await page.click('#Edit3');
    await type(page, '16');
    // FF in base 16 is FF in base 16; F is F; by hand.
    const told = [];
    for (const [number, result] of [['FF', 'FF'], ['FF', 'FF'], ['F', 'F'], ['F', 'F'], ['F', 'F']]) {
      if (number !== await page.inputValue('#Edit1')) await page.fill('#Edit1', number);
      const before = (await accessibilityTree(page)).liveTexts();
      await page.click('#Button17');
      await settled(page);
      const after = (await accessibilityTree(page)).liveTexts();
      // Told means a live region that was empty now holds the text; a text left as it was is not
      // told again, and an element added holding it is passed over by screen readers.
      const newlyFilled = after.filter((text, i) => text !== '' && before[i] === '');
      told.push(newlyFilled.join(' | '));
      assert.equal(after.filter((text) => text !== '').length, 1, `the live regions hold ${after}`);
      assert.equal(await page.inputValue('#Edit5'), result);
    }
    // A screen reader passes over a text inserted equal to the one before it; a space told as
    // one sounds the same.
    told.slice(1).forEach((text, i) => assert.notEqual(text, told[i], `told twice in a row: ${text}`));
    assert.deepEqual(told.map((text) => text.replace(/\u00a0/g, ' ')),
                     ['FF', 'FF', 'F', 'F', 'F'].map((result) => `${ResultName}. ${result}`));
  }],
  ['after a box closes only the focused field is told: no result again, after an error box too',
   async ({page}) => {
     await type(page, '10');
     await page.click('#Edit1');
     await type(page, '7');
     await page.click('#Edit3');
     await type(page, '2');
     await page.click('#Button17');
     await settled(page);
     assert.deepEqual((await accessibilityTree(page)).liveTexts().filter(Boolean), [`${ResultName}. 111`]);
     // A precision that is no number, as pasted: its box, then the focus back in Edit4.
     await page.locator('#Edit4').evaluate((field) => { field.value = '1,5'; });
     await page.click('#Button17');
     await page.locator('dialog[open]').waitFor();
     await closeBox(page);
     await settled(page);
     let tree = await accessibilityTree(page);
     assert.deepEqual(tree.liveTexts().filter(Boolean), [], 'a live region is told again');
     assert.deepEqual([tree.focused.role, tree.focused.name], ['textbox', 'Число знаков после запятой (точность)']);
     // The warning of the number field's entry rule.
     await page.click('#Button21');
     await page.click('#Edit1');
     await page.locator('dialog[open]').waitFor();
     await closeBox(page);
     await settled(page);
     tree = await accessibilityTree(page);
     assert.deepEqual(tree.liveTexts().filter(Boolean), []);
     assert.deepEqual([tree.focused.role, tree.focused.name],
                      ['textbox', 'Основание системы счисления исходного числа']);
   }],
  ['a box is told once: its caption, its text once, its OK, and no close button', async ({page}) => {
    await page.click('#Edit1');
    await page.locator('dialog[open]').waitFor();
    const text = 'Вы не ввели основание системы счисления исходного числа!';
    const tree = await accessibilityTree(page);
    assert.deepEqual([tree.focused.role, tree.focused.name, tree.focused.description], ['button', 'OK', '']);
    const box = tree.ancestors(tree.focused).find((node) => /dialog/i.test(node.role));
    assert.ok(box, 'the focused OK is in no dialog');
    // An alert dialog is read whole, its text again after its description.
    assert.deepEqual([box.role, box.name, box.description], ['dialog', 'Warning', text]);
    assert.equal(box.properties.modal, true);
    // A focus that leaves the form's application for the page around it is taken silently, box
    // and all; one that comes into an application is told with the dialog around it.
    assert.ok(tree.ancestors(box).some((node) => node.role === 'application'),
              'the box in no application');
    // What the focus move gives a screen reader: the focused node and the nodes around it.
    const said = [tree.focused, ...tree.ancestors(tree.focused)]
        .flatMap((node) => [node.name, node.description]).join(' / ');
    assert.equal(said.split(text).length - 1, 1, said);
    assert.deepEqual(tree.nodes.filter((node) => /Закрыть|×/.test(node.name)).map((node) => node.role), []);
  }],
  ['greyed keys are unavailable and nothing else; a key one can press is a plain button', async ({page}) => {
    const tree = await accessibilityTree(page);
    const keys = (names) => names.map((name) => tree.nodes.find((node) => node.name === name));
    for (const key of keys(['цифра A', 'цифра B', 'цифра C', 'цифра D', 'цифра E', 'цифра F', 'запятая'])) {
      assert.deepEqual([key.role, key.properties.disabled, key.properties.focusable], ['button', true, undefined],
                       key.name);
      assert.deepEqual(Object.keys(key.properties).filter((name) => !['disabled', 'invalid'].includes(name)), [],
                       key.name);
    }
    for (const key of keys(['цифра 0', 'цифра 9', 'перевести'])) {
      assert.deepEqual([key.role, key.properties.disabled, key.properties.focusable], ['button', undefined, true],
                       key.name);
    }
  }],
];

async function main() {
  const server = await serveSite(siteDir);
  const browser = await chromium.launch({executablePath: '/usr/bin/chromium'});
  let failed = 0;
  try {
    failed = await runRows(scenarios, () => openPage(browser, server.url));
  } finally {
    await browser.close();
    await server.close();
  }
  console.log(`${scenarios.length - failed} of ${scenarios.length} accessibility scenarios passed`);
  process.exit(failed === 0 && scenarios.length > 0 ? 0 : 1);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
