// What the page owes its browser in Firefox ESR, driven over WebDriver BiDi by puppeteer-core: its
// layouts, its policy, offline use and the phone; the window's own behaviour is replayed from the
// scenario table (table.js). Any page error fails a row.
// Usage: node firefox.js SITE_DIR SCREENSHOT_DIR
'use strict';
const assert = require('assert/strict');
const path = require('path');
const puppeteer = require('puppeteer-core');
const {serveSite} = require('../../scripts/site-server');
const {untilServiceWorkerControls, probePolicy, narrowLayoutFaults, designedLayoutFaults, pressesKeepingFocus, pressKeepingFocusName, pressKeepingFocus} =
    require('./page-steps');

const [siteDir, shotDir] = process.argv.slice(2);

const focused = (page) => page.evaluate(() => document.activeElement && document.activeElement.id);
const value = (page, id) => page.$eval(`#${id}`, (field) => field.value);

const scenarios = [
  ['the designed layout on a desktop: every control at its place and size, unscaled', async (page) => {
    assert.deepEqual(await designedLayoutFaults(page), []);
  }],
  ...[['a phone 360 px wide', {width: 360, height: 740, hasTouch: true, isMobile: true}, 'page-firefox-phone-360.png'],
      ['a window of 1024 by 700 at 200 %', {width: 512, height: 350, deviceScaleFactor: 2}, 'page-firefox-zoom-200.png'],
  ].map(([screen, viewport, shot]) => [`on ${screen}: one column, readable and pressable`, async (page) => {
    assert.deepEqual(await narrowLayoutFaults(page), []);
    await page.screenshot({path: path.join(shotDir, shot), fullPage: true});
    await page.click('[aria-label="цифра 7"]');
    assert.equal(await value(page, 'Edit2'), '7');
  }, viewport]),
  ...pressesKeepingFocus.map((row) => [pressKeepingFocusName(row), (page) => pressKeepingFocus(page, row)]),
  ['the page runs under its policy: an inline script and another origin\'s script are refused',
   async (page, server, response, faults) => {
     const inHead = await page.$eval('meta[http-equiv="Content-Security-Policy"]', (meta) => meta.content);
     assert.equal(response.headers()['content-security-policy'], `${inHead}; frame-ancestors 'none'`);
     const refused = await probePolicy(page);
     assert.deepEqual(refused, {inlineRan: false, fromText: 'EvalError', refused: ['script-src', 'script-src-elem']});
     // Firefox tells of each refusal as a page error; those were asked for here.
     assert.ok(faults.length > 0 && faults.every((fault) => /Content-Security-Policy/.test(fault)), faults.join('\n'));
     faults.length = 0;
   }],
  ['offline after the first visit: with the network cut the page reloads and converts',
   async (page, server) => {
    await untilServiceWorkerControls(page);
    // Firefox's offline mode still lets the loopback through, so the server goes away as well.
    await page.setOfflineMode(true);
    await server.close();
    await page.reload();
    await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'Edit2');
    assert.equal(await page.evaluate(() => navigator.onLine), false);
    // The server is gone indeed: what answers now is the page's own stored copy.
    await assert.rejects(fetch(server.url));
    await page.keyboard.type('10');
    await page.click('#Edit1');
    await page.keyboard.type('7');
    await page.click('#Edit3');
    await page.keyboard.type('2');
    await page.click('#Button17');
    assert.equal(await value(page, 'Edit5'), '111');
  }],
  ['on a phone: the form fits the screen, the keypad by touch keeps the keyboard closed',
   async (page) => {
     await page.tap('[aria-label="цифра 8"]');
     assert.equal(await value(page, 'Edit2'), '8');
     assert.equal(await page.$eval('#Edit2', (field) => field.inputMode), 'none');
     // The form is as wide as the page beside its scroll bar, which Firefox draws even on a phone.
     const [box, inside] = await page.$eval('.radix-form', (form) =>
         [form.getBoundingClientRect().width, document.documentElement.clientWidth]);
     assert.ok(box === inside && box <= 390 + 0.5 && box > 390 - 17, `form ${box} px wide on a 390 px screen`);
     await page.tap('#Edit1');
     assert.equal(await page.$eval('#Edit1', (field) => field.inputMode), '');
     // A tap enters a field as a click does: the text is not selected.
     await page.tap('#Edit2');
     assert.equal(await focused(page), 'Edit2');
     const [start, end] = await page.$eval('#Edit2', (f) => [f.selectionStart, f.selectionEnd]);
     assert.equal(start, end, `a tap selected ${start} to ${end}`);
   }, {width: 390, height: 844, hasTouch: true, isMobile: true}],
];

async function main() {
  const browser = await puppeteer.launch({browser: 'firefox', executablePath: '/usr/bin/firefox-esr',
                                          headless: true});
  let failed = 0;
  try {
    for (const [name, run, viewport = {width: 1024, height: 700}] of scenarios) {
      // A server of its own for every row, as a row may cut the network.
      const server = await serveSite(siteDir);
      const page = await browser.newPage();
      const faults = [];
      page.on('pageerror', (error) => faults.push(`page error: ${error.message}`));
      try {
        await page.setViewport(viewport);
        // What the page's policy refused, as the page itself learns it.
        await page.evaluateOnNewDocument(() => {
          window.refusedByPolicy = [];
          document.addEventListener('securitypolicyviolation',
                                    (event) => window.refusedByPolicy.push(event.effectiveDirective));
        });
        const response = await page.goto(server.url);
        await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'Edit2');
        await run(page, server, response, faults);
        assert.deepEqual(faults, []);
        assert.deepEqual(await page.evaluate(() => window.refusedByPolicy), [], 'refused by the policy');
        console.log(`ok   ${name}`);
      } catch (error) {
        failed += 1;
        console.log(`FAIL ${name}\n     ${String(error.message).split('\n').join('\n     ')}`);
      } finally {
        if (failed === 0 && name === scenarios[1][0]) {
          await page.screenshot({path: path.join(shotDir, 'page-firefox.png')});
        }
        await page.close();
        await server.close();
      }
    }
  } finally {
    await browser.close();
  }
  console.log(`${scenarios.length - failed} of ${scenarios.length} scenarios passed in Firefox`);
  process.exit(failed === 0 && scenarios.length > 0 ? 0 : 1);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
