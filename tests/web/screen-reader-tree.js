// Shows the page in Chromium (or Firefox ESR, when asked) with a window, on the X display and the
// AT-SPI bus the caller gives, so that the browser puts its accessibility tree on the bus as a
// screen reader reads it. Prints
// "shown" once the form is up, converts on request (below), and closes when its standard input
// closes.
// Usage: node screen-reader-tree.js SITE_DIR [chromium|firefox]
'use strict';
// puppeteer-core rather than playwright-core: Playwright's own click and press listeners on the
// window, which it adds to check where a click lands, would make every key "clickable".
const puppeteer = require('puppeteer-core');
const {serveSite} = require('../../scripts/site-server');

// Presses each of the keys, given joined by commas, a modifier held by "+" ("Shift+Home").
async function pressKeys(page, keys) {
  for (const key of keys.split(',')) {
    const [modifier, pressed] = key.includes('+') ? key.split('+') : [null, key];
    if (modifier) await page.keyboard.down(modifier);
    await page.keyboard.press(pressed);
    if (modifier) await page.keyboard.up(modifier);
  }
}

async function main() {
  const server = await serveSite(process.argv[2]);
  const browser = await puppeteer.launch(
      process.argv[3] === 'firefox' ?
          {browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: false} :
          {executablePath: '/usr/bin/chromium', headless: false,
           args: ['--force-renderer-accessibility', '--no-sandbox']});
  try {
    const page = await browser.newPage();
    await page.setViewport({width: 1024, height: 700});
    await page.goto(server.url);
    await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'Edit2');
    console.log('shown');
    // Each line "convert NUMBER" converts the number from base 16 into base 16 by the keyboard and
    // the convert key, and answers "converted RESULT"; "box" opens the precision's box and closes
    // it, and answers "closed" with the field that has the focus then; "select FIELD TEXT KEYS"
    // enters the field by a click, types TEXT over all its text and selects by the keys (joined by
    // commas), and answers "selected"; "keys KEYS" presses the keys and "screen TEXT" types TEXT as
    // an on-screen keyboard does (text with no key press; Chromium only), each answering
    // "typed VALUE".
    const readline = require('readline');
    let typedBases = false;
    for await (const line of readline.createInterface({input: process.stdin})) {
      const [command, number] = line.split(' ');
      if (command === 'box') {
        // A precision that is no number, as pasted: the convert key opens its box, closed by Enter.
        await page.$eval('#Edit4', (field) => { field.value = '1,5'; });
        await page.click('#Button17');
        const shown = await page.waitForSelector('dialog[open]');
        await page.keyboard.press('Enter');
        await page.waitForFunction((dialog) => !dialog.isConnected, {}, shown);
        console.log(`closed ${await page.evaluate(() => document.activeElement.id)}`);
        continue;
      }
      if (command === 'select') {
        const [, field, text, keys] = line.split(' ');
        await page.click(`#${field}`);
        await pressKeys(page, 'End,Shift+Home');
        await page.keyboard.type(text);
        await pressKeys(page, keys);
        console.log('selected');
        continue;
      }
      if (command === 'keys' || command === 'screen') {
        if (command === 'keys') await pressKeys(page, number);
        else await (await page.createCDPSession()).send('Input.insertText', {text: number});
        console.log(`typed ${await page.evaluate(() => document.activeElement.value)}`);
        continue;
      }
      if (command !== 'convert') continue;
      if (!typedBases) {
        await page.keyboard.type('16');
        await page.click('#Edit3');
        await page.keyboard.type('16');
        typedBases = true;
      }
      await page.click('#Edit1', {clickCount: 3});
      await page.keyboard.type(number);
      await page.click('#Button17');
      console.log(`converted ${await page.$eval('#Edit5', (field) => field.value)}`);
    }
  } finally {
    await browser.close();
    await server.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
