// What the page owes its browser, in headless Chromium, through real key presses, clicks and taps:
// its layouts, its policy, what assistive technology is told, composition, the clipboard, the
// manifest, offline use and the phone; the window's own behaviour is replayed from the scenario
// table (table.js).
// Usage: node scenarios.js SITE_DIR SCREENSHOT_DIR [chromium|firefox]
// Every row runs in a fresh page; any page error, console error or failed request fails the row.
'use strict';
const assert = require('assert/strict');
const path = require('path');
const {serveSite} = require('../../scripts/site-server');
const {collectFaults, untilServiceWorkerControls, probePolicy, runRows, narrowLayoutFaults, designedLayoutFaults, pressesKeepingFocus, pressKeepingFocusName, pressKeepingFocus} =
    require('./page-steps');

const [siteDir, shotDir, browserName = 'chromium'] = process.argv.slice(2);

const Title = 'Перевод из одной системы счисления в другую';

async function launch() {
  if (browserName === 'firefox') {
    const puppeteer = require('puppeteer-core');
    return puppeteer.launch({browser: 'firefox', executablePath: '/usr/bin/firefox-esr',
                             headless: true});
  }
  const {chromium} = require('playwright-core');
  return chromium.launch({executablePath: '/usr/bin/chromium'});
}

// A page of the site with its faults collected; the form is up once Edit2 has the focus.
async function openPage(browser, url, options = {}) {
  const context = await browser.newContext({viewport: {width: 1024, height: 700}, ...options});
  const page = await context.newPage();
  const faults = collectFaults(page);
  page.on('requestfailed', (request) => faults.push(`request failed: ${request.url()}`));
  // What the page's policy refused, as the page itself learns it.
  await page.addInitScript(() => {
    window.refusedByPolicy = [];
    document.addEventListener('securitypolicyviolation',
                              (event) => window.refusedByPolicy.push(event.effectiveDirective));
  });
  const response = await page.goto(url);
  await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'Edit2');
  return {context, page, faults, response};
}

const focused = (page) => page.evaluate(() => document.activeElement && document.activeElement.id);
const value = (page, id) => page.inputValue(`#${id}`);
const key = (page, caption) => page.getByRole('button', {name: `цифра ${caption}`, exact: true});

// The open box's caption and text, then closed by Enter; waits until it is gone.
async function expectBox(page, caption, text) {
  const dialog = page.locator('dialog[open]');
  await dialog.waitFor();
  assert.deepEqual({caption: await dialog.locator('.radix-caption').innerText(),
                    text: await dialog.locator('.radix-text').innerText()}, {caption, text});
  const shown = await dialog.elementHandle();
  await page.keyboard.press('Enter');
  await page.waitForFunction((box) => !box.isConnected, shown);
}

// Types into the field that has the focus, key by key.
const type = (page, text) => page.keyboard.type(text);
async function clickKeys(page, captions) {
  for (const caption of captions) {
    await (caption === ',' ? page.getByRole('button', {name: 'запятая'}) : key(page, caption)).click();
  }
}

// Narrow screens, each with its screenshot: phones upright and turned, and a desktop window of
// 1024 by 700 at 200 %, which is a screen of 512 by 350 at twice the density.
const phone = {hasTouch: true, isMobile: true};
const narrowScreens = [
  ['a phone 320 px wide', {viewport: {width: 320, height: 640}, ...phone}, 'page-phone-320.png'],
  ['a phone 360 px wide', {viewport: {width: 360, height: 740}, ...phone}, 'page-phone-360.png'],
  ['a phone 412 px wide', {viewport: {width: 412, height: 915}, ...phone}, 'page-phone-412.png'],
  ['a phone turned, 640 by 360', {viewport: {width: 640, height: 360}, ...phone}, 'page-phone-landscape.png'],
  ['a window of 1024 by 700 at 200 %', {viewport: {width: 512, height: 350}, deviceScaleFactor: 2},
   'page-zoom-200.png'],
];

// Presses the control as the screen's user does: a tap on a touch screen, a click elsewhere.
const press = (page, locator) => (page.context()._options.hasTouch ? locator.tap() : locator.click());

// The page scrolls as a whole to the form's end, and no band is left empty below it.
async function scrollsToTheFormsEnd(page) {
  const {scrollHeight, innerHeight} = await page.evaluate(() => ({
    scrollHeight: document.documentElement.scrollHeight, innerHeight: window.innerHeight}));
  assert.ok(scrollHeight > innerHeight, `the page is ${scrollHeight} px high on ${innerHeight}`);
  await page.mouse.move(20, 20);
  for (let i = 0; i < 40 && await page.evaluate(() => window.scrollY + window.innerHeight <
                                                       document.documentElement.scrollHeight); ++i) {
    await page.mouse.wheel(0, 200);
    await page.waitForTimeout(20);
  }
  const end = await page.evaluate(() => ({
    scrolled: window.scrollY, most: document.documentElement.scrollHeight - window.innerHeight,
    formBottom: document.querySelector('.radix-form').getBoundingClientRect().bottom,
    innerHeight: window.innerHeight}));
  assert.equal(end.scrolled, end.most, 'the wheel does not reach the end of the page');
  assert.ok(Math.abs(end.formBottom - end.innerHeight) <= 1, `the form ends at ${end.formBottom} of ${end.innerHeight}`);
}

// Typing over a selection in the number field by an on-screen keyboard (text that comes with no
// key press), each by hand: the text before, the keys that select, what is typed, the text after,
// and the text once Ctrl+Z has taken the typing back.
const typedOverSelections = [
  ['a digit over the whole number', '1234', ['Shift+Home'], '7', '7'],
  ['a letter over the middle of the number', '1234', ['Home', 'ArrowRight', 'Shift+ArrowRight', 'Shift+ArrowRight'], 'A', '1A4'],
  ['a comma over the end of the number', '1234', ['Shift+ArrowLeft'], ',', '123,'],
];

const scenarios = [
  ['the designed layout on a desktop: every control at its place and size, unscaled', async ({page}) => {
    assert.deepEqual(await designedLayoutFaults(page), []);
  }],
  ['a window of 1600 by 1000 at 200 %: the designed layout at its full size, the page scrolls to its end',
   async ({page}) => {
     assert.deepEqual(await designedLayoutFaults(page), []);
     await scrollsToTheFormsEnd(page);
   }, {viewport: {width: 800, height: 500}, deviceScaleFactor: 2}],
  ...narrowScreens.map(([screen, options, shot]) => [
    `on ${screen}: one column, readable and pressable; the same boxes, Tab order and conversion`,
    async ({page}) => {
      assert.deepEqual(await narrowLayoutFaults(page), []);
      await page.screenshot({path: path.join(shotDir, shot), fullPage: true});
      await press(page, page.locator('#Edit1'));
      const warning = page.locator('dialog[open]');
      await warning.waitFor();
      assert.deepEqual(await warning.evaluate((dialog) => [
        parseFloat(getComputedStyle(dialog.querySelector('.radix-text')).fontSize) >= 16,
        dialog.querySelector('.radix-ok').getBoundingClientRect().height >= 44,
        dialog.getBoundingClientRect().right <= document.documentElement.clientWidth]), [true, true, true]);
      await expectBox(page, 'Warning', 'Вы не ввели основание системы счисления исходного числа!');
      assert.equal(await focused(page), 'Edit2');
      const visited = [];
      for (let i = 0; i < 6; ++i) {
        await page.keyboard.press('Tab');
        visited.push(await focused(page));
      }
      assert.deepEqual(visited, ['Edit3', 'Edit4', 'Button17', 'Button18', 'Button19', 'Button21']);
      await press(page, page.locator('#Edit2'));
      for (const caption of ['1', '6']) await press(page, key(page, caption));
      await press(page, page.locator('#Edit1'));
      for (const caption of ['F', 'F', ',', '8']) {
        await press(page, caption === ',' ? page.getByRole('button', {name: 'запятая'}) : key(page, caption));
      }
      await press(page, page.locator('#Edit4'));
      await press(page, key(page, '1'));
      await press(page, page.getByRole('button', {name: 'перевести'}));
      // FF,8 in base 16 is 255 and 8/16, into base 10 with one digit after the comma.
      assert.equal(await value(page, 'Edit5'), '255,5');
      if (!options.hasTouch) await scrollsToTheFormsEnd(page);
    }, options]),
  ...pressesKeepingFocus.map((row) => [pressKeepingFocusName(row), ({page}) => pressKeepingFocus(page, row)]),
  ['the page runs under its policy: no inline script, no code from text, nothing from elsewhere',
   async ({page, faults, response}) => {
     const header = response.headers()['content-security-policy'];
     const inHead = await page.locator('meta[http-equiv="Content-Security-Policy"]').getAttribute('content');
     assert.equal(header, `${inHead}; frame-ancestors 'none'`);
     assert.doesNotMatch(header, /'unsafe-inline'|'unsafe-eval'|\*|https?:/);
     assert.deepEqual(await page.evaluate(() => window.refusedByPolicy), [], 'refused while starting');
     const refused = await probePolicy(page);
     assert.deepEqual(refused, {inlineRan: false, fromText: 'EvalError',
                                refused: ['script-src', 'script-src-elem']});
     // The page's console tells of each refusal; those were asked for here.
     assert.ok(faults.some((fault) => /inline script violates/.test(fault)), faults.join('\n'));
     assert.ok(faults.some((fault) => /foreign\.js' violates/.test(fault)), faults.join('\n'));
     faults.splice(0, faults.length, ...faults.filter((fault) => !/Content Security Policy|foreign\.js/.test(fault)));
   }],
  ['the form drawn in the page: its caption bar, the result field read-only to assistive technology',
   async ({page}) => {
     assert.equal(await page.locator('.radix-form .radix-title').innerText(), Title);
     assert.equal(await page.locator('#Edit5').getAttribute('aria-readonly'), 'true');
   }],
  ['a result is read out once, unasked; emptying the form reads out nothing', async ({page}) => {
    await clickKeys(page, ['1', '0']);
    await page.click('#Edit1');
    await clickKeys(page, ['1', '2', ',', '5']);
    await page.click('#Edit3');
    await clickKeys(page, ['2']);
    await page.click('#Edit4');
    await clickKeys(page, ['4']);
    await page.getByRole('button', {name: 'перевести'}).click();
    const announced = () => page.locator('[aria-live="polite"]').evaluateAll(
        (regions) => regions.map((region) => region.textContent).filter(Boolean));
    await page.waitForFunction(() => [...document.querySelectorAll('[aria-live="polite"]')]
                                   .some((region) => region.textContent !== ''));
    assert.deepEqual(await announced(), ['Переведённое число. 1100,1']);
    await page.click('#Button21');
    await page.waitForTimeout(100);
    assert.deepEqual(await announced(), ['Переведённое число. 1100,1']);
  }],
  ['Shift+Enter and Ctrl+Enter click no key', async ({page}) => {
    for (const press of ['Shift+Enter', 'Control+Enter']) {
      await page.focus('#Button10');
      await page.keyboard.press(press);
      assert.equal(await value(page, 'Edit2'), '', press);
    }
  }],
  ['an on-screen keyboard that composes: its text passes the filter once the composition ends',
   async ({page}) => {
     await type(page, '1');
     const keyboard = await page.context().newCDPSession(page);
     await keyboard.send('Input.imeSetComposition', {text: 'ж6', selectionStart: 2, selectionEnd: 2});
     await keyboard.send('Input.insertText', {text: 'ж6'});
     await page.waitForFunction(() => document.getElementById('Edit2').value !== '1ж6');
     assert.equal(await value(page, 'Edit2'), '16');
     await type(page, '0');
     assert.equal(await value(page, 'Edit2'), '160');
   }],
  ...typedOverSelections.map(([name, before, selecting, typed, after]) => [
    `an on-screen keyboard typing over a selection, ${name}: the browser's own edit, which Ctrl+Z takes back`,
    async ({page}) => {
      await type(page, '10');
      await page.click('#Edit1');
      await type(page, before);
      for (const selectingKey of selecting) await page.keyboard.press(selectingKey);
      const keyboard = await page.context().newCDPSession(page);
      await keyboard.send('Input.insertText', {text: typed});
      assert.equal(await value(page, 'Edit1'), after);
      await page.keyboard.press('Control+Z');
      assert.equal(await value(page, 'Edit1'), before);
    }]),
  ['a paste passes no filter: Shift+Insert pastes letters into the base field, Ctrl+V is discarded',
   async ({page}) => {
     await page.evaluate(() => navigator.clipboard.writeText('abc'));
     await page.keyboard.press('Control+V');  // types code 22, which the filter discards
     assert.equal(await value(page, 'Edit2'), '');
     await page.keyboard.press('Shift+Insert');
     assert.equal(await value(page, 'Edit2'), 'abc');
     await page.click('#Edit1');
     await expectBox(page, 'radix', "'abc' is not a valid integer value.");
   }, {permissions: ['clipboard-read', 'clipboard-write']}],
  ['the web app manifest: name, start page, standalone, icons that load at their sizes',
   async ({page}) => {
     const manifest = await page.evaluate(async () =>
         (await fetch(document.querySelector('link[rel=manifest]').href)).json());
     assert.equal(manifest.short_name, 'Radix');
     assert.equal(manifest.start_url, './');
     assert.equal(manifest.display, 'standalone');
     const sizes = await page.evaluate((icons) => Promise.all(icons.map((icon) => new Promise((done) => {
       const image = new Image();
       image.onload = () => done(`${image.naturalWidth}x${image.naturalHeight}`);
       image.onerror = () => done(`${icon.src} does not load`);
       image.src = icon.src;
     }))), manifest.icons.filter((icon) => icon.type === 'image/png'));
     assert.deepEqual(sizes, ['192x192', '256x256']);
     // Installable to the home screen; only the test's private window stands in the way.
     await page.evaluate(() => navigator.serviceWorker.ready);
     const browser = await page.context().newCDPSession(page);
     const {installabilityErrors} = await browser.send('Page.getInstallabilityErrors');
     assert.deepEqual(installabilityErrors.map((e) => e.errorId).filter((id) => id !== 'in-incognito'), []);
     assert.deepEqual((await browser.send('Page.getAppManifest')).errors, []);
   }],
  ['offline after the first visit: with the network cut the page reloads and converts',
   async ({page, context}) => {
     await untilServiceWorkerControls(page);
     await context.setOffline(true);
     await page.reload();
     await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'Edit2');
     assert.equal(await page.evaluate(() => navigator.onLine), false);
     await type(page, '10');
     await page.click('#Edit1');
     await type(page, '7');
     await page.click('#Edit3');
     await type(page, '2');
     await page.click('#Button17');
     assert.equal(await value(page, 'Edit5'), '111');
   }],
  ['on a phone: the form fits the screen, the keypad by touch keeps the keyboard closed',
   async ({page}) => {
     await key(page, '8').tap();
     assert.equal(await value(page, 'Edit2'), '8');
     assert.equal(await page.locator('#Edit2').evaluate((f) => f.inputMode), 'none');
     const box = await page.locator('.radix-form').boundingBox();
     assert.ok(box.width <= 390 + 0.5 && box.width > 380, `form ${box.width} px wide on a 390 px screen`);
     await page.locator('#Edit1').tap();
     assert.equal(await page.locator('#Edit1').evaluate((f) => f.inputMode), '');
     // A tap enters a field as a click does: the text is not selected.
     await page.locator('#Edit2').tap();
     assert.equal(await focused(page), 'Edit2');
     const [start, end] = await page.locator('#Edit2').evaluate((f) => [f.selectionStart, f.selectionEnd]);
     assert.equal(start, end, `a tap selected ${start} to ${end}`);
   }, {viewport: {width: 390, height: 844}, hasTouch: true, isMobile: true}],
];

async function main() {
  const server = await serveSite(siteDir);
  const browser = await launch();
  let failed = 0;
  try {
    failed = await runRows(scenarios, (options) => openPage(browser, server.url, options), async (opened) => {
      assert.deepEqual(await opened.page.evaluate(() => window.refusedByPolicy), [], 'refused by the policy');
    });
    // The page as it looks, at desktop and at phone width.
    for (const [file, viewport] of [['page-desktop.png', {width: 1024, height: 700}],
                                    ['page-phone.png', {width: 390, height: 844}]]) {
      const opened = await openPage(browser, server.url, {viewport});
      await opened.page.screenshot({path: path.join(shotDir, file)});
      await opened.context.close();
    }
  } finally {
    await browser.close();
    await server.close();
  }
  console.log(`${scenarios.length - failed} of ${scenarios.length} scenarios passed`);
  process.exit(failed === 0 && scenarios.length > 0 ? 0 : 1);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
