// Whole scenarios of the page in a headless browser, through real key presses, clicks and taps.
// Usage: node scenarios.js SITE_DIR SCREENSHOT_DIR [chromium|firefox]
// Every row runs in a fresh page; any page error, console error or failed request fails the row.
'use strict';
const assert = require('assert/strict');
const path = require('path');
const {serveSite} = require('../../scripts/site-server');
const {untilServiceWorkerControls, probePolicy, runRows, narrowLayoutFaults, designedLayoutFaults, pressesKeepingFocus, pressKeepingFocusName, pressKeepingFocus} =
    require('./page-steps');

const [siteDir, shotDir, browserName = 'chromium'] = process.argv.slice(2);

const Keys = ['0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'];
const Title = 'Перевод из одной системы счисления в другую';
const Credits = 'Radix: перевод чисел из одной системы счисления в другую.';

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
  const faults = [];
  page.on('pageerror', (error) => faults.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') faults.push(`console error: ${message.text()}`);
  });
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
const enabledKeys = (page) => page.evaluate((keys) => keys.filter((k) =>
    !document.querySelector(`[aria-label="цифра ${k}"]`).disabled), Keys);

// The box that is open: its caption and text. Closing it by `how` and waiting until it is gone.
async function box(page) {
  const dialog = page.locator('dialog[open]');
  await dialog.waitFor();
  return {caption: await dialog.locator('.radix-caption').innerText(),
          text: await dialog.locator('.radix-text').innerText()};
}
async function closeBox(page, how = 'Enter') {
  const shown = await page.locator('dialog[open]').elementHandle();
  if (how === 'OK') await page.locator('dialog[open] .radix-ok').click();
  else if (how === 'close box') await page.locator('dialog[open] .radix-close').click();
  else await page.keyboard.press(how);
  await page.waitForFunction((dialog) => !dialog.isConnected, shown);
}
async function expectBox(page, caption, text, how) {
  assert.deepEqual(await box(page), {caption, text});
  await closeBox(page, how);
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
  ['start state: caption, focus in Edit2, keys A to F and the comma disabled', async ({page}) => {
    assert.equal(await page.title(), Title);
    assert.equal(await page.locator('.radix-form .radix-title').innerText(), Title);
    assert.equal(await focused(page), 'Edit2');
    assert.deepEqual(await enabledKeys(page), Keys.slice(0, 10));
    assert.equal(await page.getByRole('button', {name: 'запятая'}).isDisabled(), true);
    assert.equal(await page.locator('#Edit5').isDisabled(), true);
    assert.equal(await page.locator('#Edit5').getAttribute('aria-readonly'), 'true');
    for (const id of ['Edit1', 'Edit2', 'Edit3', 'Edit4', 'Edit5']) assert.equal(await value(page, id), '');
  }],
  ['a conversion by the keypad: 12,5 from 10 into 2 with 4 digits is 1100,1', async ({page}) => {
    await clickKeys(page, ['1', '0']);
    assert.equal(await value(page, 'Edit2'), '10');
    await page.click('#Edit1');
    assert.deepEqual(await enabledKeys(page), Keys.slice(0, 10));
    await clickKeys(page, ['1', '2', ',', '5']);
    assert.equal(await value(page, 'Edit1'), '12,5');
    await page.click('#Edit3');
    await clickKeys(page, ['2']);
    await page.click('#Edit4');
    await clickKeys(page, ['4']);
    await page.getByRole('button', {name: 'перевести'}).click();
    assert.equal(await value(page, 'Edit5'), '1100,1');
    assert.equal(await page.locator('#Edit5').isEnabled(), true);
    // The result is read out once, unasked; emptying the form reads out nothing.
    const announced = () => page.locator('[aria-live="polite"]').evaluateAll(
        (regions) => regions.map((region) => region.textContent).filter(Boolean));
    await page.waitForFunction(() => [...document.querySelectorAll('[aria-live="polite"]')]
                                   .some((region) => region.textContent !== ''));
    assert.deepEqual(await announced(), ['Переведённое число. 1100,1']);
    await page.click('#Button21');
    await page.waitForTimeout(100);
    assert.deepEqual(await announced(), ['Переведённое число. 1100,1']);
  }],
  ['a conversion by typing: FF.8 from 16 into 10 is 255,5', async ({page}) => {
    await type(page, '16');
    await page.click('#Edit1');
    assert.deepEqual(await enabledKeys(page), Keys);
    await type(page, 'FF.8');
    await page.click('#Edit3');
    await type(page, '10');
    await page.click('#Edit4');
    await type(page, '3');
    await page.focus('#Button17');
    await page.keyboard.press('Enter');
    assert.equal(await value(page, 'Edit5'), '255,5');
  }],
  ['entering the number field without a source base: warning, then the focus in Edit2', async ({page}) => {
    await page.click('#Edit1');
    await expectBox(page, 'Warning', 'Вы не ввели основание системы счисления исходного числа!');
    assert.equal(await focused(page), 'Edit2');
  }],
  ['a source base of 1: error, Edit2 emptied and entered again', async ({page}) => {
    await type(page, '1');
    await page.click('#Edit1');
    await expectBox(page, 'Error', 'Вы ввели некорректную систему счисления!', 'Escape');
    assert.equal(await value(page, 'Edit2'), '');
    assert.equal(await focused(page), 'Edit2');
  }],
  ['a target base of 17: its box, the defaults filled in, the focus in Edit3', async ({page}) => {
    await page.click('#Edit3');
    await type(page, '17');
    await page.click('#Button17');
    await expectBox(page, 'Error', 'Вы ввели некорректную систему счисления переведённого числа!', 'OK');
    assert.equal(await focused(page), 'Edit3');
    assert.deepEqual([await value(page, 'Edit1'), await value(page, 'Edit2'), await value(page, 'Edit4')],
                     ['0', '10', '0']);
    assert.equal(await page.locator('#Edit5').isEnabled(), true);
  }],
  ['a precision that is no number (pasted): its box, the focus in Edit4', async ({page}) => {
    await page.locator('#Edit4').evaluate((field) => { field.value = '1,5'; });
    await page.click('#Button17');
    await expectBox(page, 'Error', 'Вы ввели некорректную точность!', 'close box');
    assert.equal(await focused(page), 'Edit4');
  }],
  ['a number with a digit outside its base: its box, the focus in Edit1', async ({page}) => {
    await type(page, '10');
    await page.click('#Edit1');
    await type(page, '1A');
    await page.click('#Button17');
    await expectBox(page, 'Error', 'Вы ввели некорректное число!');
    assert.equal(await focused(page), 'Edit1');
  }],
  ['a source base of 0 at the conversion: the exception box with the program title', async ({page}) => {
    await type(page, '10');
    await page.click('#Edit1');
    await type(page, '1');
    await page.click('#Edit2');
    await page.keyboard.press('Backspace');
    await page.keyboard.press('Backspace');
    await type(page, '0');
    await page.click('#Button17');
    await expectBox(page, 'radix', 'Floating point division by zero.');
    assert.equal(await focused(page), 'Button17');
    assert.equal(await page.locator('#Edit5').isDisabled(), true);
  }],
  ['a source base beyond 32 bits: the exception box ends the entry rule', async ({page}) => {
    await type(page, '99999999999');
    await page.click('#Edit1');
    await expectBox(page, 'radix', "'99999999999' is not a valid integer value.");
    assert.equal(await focused(page), 'Edit1');
  }],
  ['two boxes in a row: the number box, then the entry rule\'s exception box', async ({page}) => {
    await page.locator('#Edit2').evaluate((field) => { field.value = 'abc'; });
    await page.click('#Edit1');
    await expectBox(page, 'radix', "'abc' is not a valid integer value.");
    await type(page, '1G');
    await page.click('#Button17');
    await expectBox(page, 'Error', 'Вы ввели некорректное число!');
    await expectBox(page, 'radix', "'abc' is not a valid integer value.");
    assert.equal(await focused(page), 'Edit1');
    assert.equal(await page.locator('#Edit5').isEnabled(), true);
  }],
  ['the Tab cycle from Edit2 skips what is disabled and wraps to Edit1', async ({page}) => {
    const visited = [];
    for (let i = 0; i < 6; ++i) {
      await page.keyboard.press('Tab');
      visited.push(await focused(page));
    }
    assert.deepEqual(visited, ['Edit3', 'Edit4', 'Button17', 'Button18', 'Button19', 'Button21']);
    await page.keyboard.press('Tab');
    await expectBox(page, 'Warning', 'Вы не ввели основание системы счисления исходного числа!');
    assert.equal(await focused(page), 'Edit2');
    await page.keyboard.press('Shift+Tab');
    assert.equal(await focused(page), 'Button10');
  }],
  ['Tab selects the whole text of the field it enters; Space clicks a key', async ({page}) => {
    await type(page, '16');
    await page.keyboard.press('Tab');
    await type(page, '8');
    await page.keyboard.press('Shift+Tab');
    assert.deepEqual(await page.locator('#Edit2').evaluate((f) => [f.selectionStart, f.selectionEnd]), [0, 2]);
    await page.focus('#Button19');
    await page.keyboard.press(' ');
    assert.equal(await value(page, 'Edit2'), '');
  }],
  ['Enter clicks the key that has the focus; Shift+Enter and Ctrl+Enter do not', async ({page}) => {
    await page.focus('#Button10');
    await page.keyboard.press('Enter');
    assert.equal(await value(page, 'Edit2'), '0');
    assert.equal(await focused(page), 'Edit2');
    for (const press of ['Shift+Enter', 'Control+Enter']) {
      await page.focus('#Button10');
      await page.keyboard.press(press);
      assert.equal(await value(page, 'Edit2'), '0', press);
    }
  }],
  ['clear form: fields empty, all keys enabled, Edit5 disabled, the focus on the button', async ({page}) => {
    await type(page, '10');
    await page.click('#Button17');
    assert.equal(await value(page, 'Edit5'), '0');
    await page.getByRole('button', {name: 'очистить форму'}).click();
    for (const id of ['Edit1', 'Edit2', 'Edit3', 'Edit4', 'Edit5']) assert.equal(await value(page, id), '');
    assert.deepEqual(await enabledKeys(page), Keys);
    assert.equal(await page.getByRole('button', {name: 'запятая'}).isEnabled(), true);
    assert.equal(await page.locator('#Edit5').isDisabled(), true);
    assert.equal(await focused(page), 'Button21');
  }],
  ['the credits box, and the focus back in the field without a new entry', async ({page}) => {
    await page.click('#Edit3');
    await type(page, '12');
    await page.getByRole('button', {name: 'о программе'}).click();
    const shown = await box(page);
    assert.equal(shown.caption, 'Information');
    assert.ok(shown.text.startsWith(Credits), shown.text);
    await closeBox(page, 'OK');
    assert.equal(await focused(page), 'Edit3');
    // An entry would have selected the text; the caret stays after it.
    assert.deepEqual(await page.locator('#Edit3').evaluate((f) => [f.selectionStart, f.selectionEnd]), [2, 2]);
  }],
  ['the key filters discard letters and the comma; the number field takes them', async ({page}) => {
    await type(page, '1x6ж,');
    assert.equal(await value(page, 'Edit2'), '16');
    await page.click('#Edit1');
    await type(page, 'ab,Ж');
    assert.equal(await value(page, 'Edit1'), 'ab,Ж');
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
  ['the longest result: 0,1 from 10 into 3 with 9936 digits shown whole', async ({page}) => {
    await type(page, '10');
    await page.click('#Edit1');
    await type(page, '0,1');
    await page.click('#Edit3');
    await type(page, '3');
    await page.click('#Edit4');
    await type(page, '9936');
    await page.click('#Button17');
    const result = await value(page, 'Edit5');
    assert.equal(result.length, 2 + 9936);
    // 0.1 = 0.(0022) in base 3 by hand; the extended value of 0.1 is that to 64 bits.
    assert.ok(result.startsWith('0,00220022002200220022002200220022'), result.slice(0, 40));
    assert.match(result, /^0,[012]+$/);
  }],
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
