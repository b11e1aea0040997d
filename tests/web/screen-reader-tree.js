// Shows the page in Chromium with a window, on the X display and the AT-SPI bus the caller gives,
// so that the browser puts its accessibility tree on the bus as a screen reader reads it. Prints
// "shown" once the form is up, and closes when its standard input closes.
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
    await new Promise((closed) => {
      process.stdin.on('end', closed);
      process.stdin.resume();
    });
  } finally {
    await browser.close();
    await server.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
