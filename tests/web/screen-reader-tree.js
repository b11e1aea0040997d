// Shows the page in Chromium with a window, on the X display and the AT-SPI bus the caller gives,
// so that the browser puts its accessibility tree on the bus as a screen reader reads it. Prints
// "shown" once the form is up, converts on request (below), and closes when its standard input
// closes.
// Usage: node screen-reader-tree.js SITE_DIR
'use strict';
const {chromium} = require('playwright-core');
const {serveSite} = require('../../scripts/site-server');

async function main() {
  const server = await serveSite(process.argv[2]);
  const browser = await chromium.launch({executablePath: '/usr/bin/chromium', headless: false,
                                         args: ['--force-renderer-accessibility']});
  try {
    const page = await browser.newPage({viewport: {width: 1024, height: 700}});
    await page.goto(server.url);
    await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'Edit2');
    console.log('shown');
    // Each line "convert NUMBER" converts the number from base 16 into base 16 by the keyboard and
    // the convert key, and answers "converted RESULT".
    const readline = require('readline');
    let typedBases = false;
    for await (const line of readline.createInterface({input: process.stdin})) {
      const [command, number] = line.split(' ');
      if (command !== 'convert') continue;
      if (!typedBases) {
        await page.keyboard.type('16');
        await page.click('#Edit3');
        await page.keyboard.type('16');
        typedBases = true;
      }
      await page.fill('#Edit1', number);
      await page.click('#Button17');
      console.log(`converted ${await page.inputValue('#Edit5')}`);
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
