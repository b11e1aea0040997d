// Figures of the browser build, measured side by side in one run (medians):
//   the page's script and WebAssembly gzipped, with and without the box wait (Asyncify);
//   navigation to the first paint of the form in headless Chromium on the loopback;
//   the longest conversion (0,1 from 10 into 3 with 9936 digits) in the page, with and
//   without Asyncify, under Node and natively, 1000 conversions each.
// Usage: node bench/web-figures.js SITE_DIR SITE_WITHOUT_ASYNCIFY_DIR NODE_CONVERTER NATIVE_CONVERTER
'use strict';
const {execFileSync} = require('child_process');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const {chromium} = require('playwright-core');
const {serveSite} = require('../scripts/site-server');

const [site, siteWithoutAsyncify, nodeConverter, nativeConverter] = process.argv.slice(2);
const Runs = 9;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};
const gzipped = (file) => zlib.gzipSync(fs.readFileSync(file), {level: 9}).length;
const kb = (bytes) => (bytes / 1024).toFixed(1);

function sizes(dir) {
  const wasm = gzipped(path.join(dir, 'radix.wasm'));
  const script = gzipped(path.join(dir, 'radix.js'));
  return `${kb(wasm)} KB wasm + ${kb(script)} KB script = ${kb(wasm + script)} KB gzipped ` +
         `(${kb(fs.statSync(path.join(dir, 'radix.wasm')).size)} KB wasm unpacked)`;
}

// A fresh context each run; the first run, which also warms up the browser, is not counted.
async function firstPaint(browser, url) {
  const times = [];
  for (let run = 0; run <= Runs; ++run) {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'Edit2');
    times.push(await page.evaluate(() => new Promise((done) => {
      const seen = () => performance.getEntriesByName('first-contentful-paint');
      const wait = () => (seen().length ? done(seen()[0].startTime) : requestAnimationFrame(wait));
      wait();
    })));
    await context.close();
  }
  return median(times.slice(1));
}

// Milliseconds of one press of the convert button, the result written into the field included:
// the mean over 1000 presses, as many conversions as a converter's run below is fed, and the mean
// over the first 100 of them, which the browser runs before it has compiled the hot code fully.
const Presses = 1000;
const FirstPresses = 100;
async function pageConversion(browser, url) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'Edit2');
  const times = await page.evaluate(([presses, firstPresses]) => {
    const set = (id, text) => { document.getElementById(id).value = text; };
    set('Edit2', '10'); set('Edit1', '0,1'); set('Edit3', '3'); set('Edit4', '9936');
    const start = performance.now();
    let firstDone = start;
    for (let run = 0; run < presses; ++run) {
      document.getElementById('Button17').click();
      if (document.getElementById('Edit5').value.length !== 9938) throw new Error('no whole result');
      if (run + 1 === firstPresses) firstDone = performance.now();
    }
    return {all: (performance.now() - start) / presses, first: (firstDone - start) / firstPresses};
  }, [Presses, FirstPresses]);
  await context.close();
  return times;
}

// Milliseconds per conversion of a converter fed 1000 of them on standard input, its start-up
// spread over them.
function converterTime(command, args) {
  const input = '0,1\n'.repeat(1000);
  const start = process.hrtime.bigint();
  const out = execFileSync(command, [...args, '--from', '10', '--to', '3', '--precision', '9936'],
                           {input, maxBuffer: 1 << 26});
  const elapsed = Number(process.hrtime.bigint() - start) / 1e6;
  if (out.length !== 1000 * 9939) throw new Error(`${command}: not 1000 whole results`);
  return elapsed / 1000;
}

async function main() {
  console.log(`size with Asyncify:    ${sizes(site)}`);
  console.log(`size without Asyncify: ${sizes(siteWithoutAsyncify)}`);
  const withAsyncify = await serveSite(site);
  const withoutAsyncify = await serveSite(siteWithoutAsyncify);
  const browser = await chromium.launch({executablePath: '/usr/bin/chromium'});
  try {
    console.log(`first contentful paint (the form): ${(await firstPaint(browser, withAsyncify.url)).toFixed(1)} ms`);
    const page = [], bare = [], node = [], native = [];
    for (let round = 0; round < 5; ++round) {
      page.push(await pageConversion(browser, withAsyncify.url));
      bare.push(await pageConversion(browser, withoutAsyncify.url));
      node.push(converterTime(process.execPath, [nodeConverter]));
      native.push(converterTime(nativeConverter, []));
    }
    const nativeMs = median(native);
    const ratio = (ms) => `${ms.toFixed(2)} ms (${(ms / nativeMs).toFixed(2)} x native)`;
    for (const [name, values] of [['page with Asyncify', page], ['page without Asyncify', bare]]) {
      console.log(`longest conversion, ${name}: ${ratio(median(values.map((t) => t.all)))}; ` +
                  `the first ${FirstPresses} presses: ${ratio(median(values.map((t) => t.first)))}`);
    }
    for (const [name, values] of [['Node converter', node], ['native converter', native]]) {
      console.log(`longest conversion, ${name}: ${ratio(median(values))}`);
    }
  } finally {
    await browser.close();
    await withAsyncify.close();
    await withoutAsyncify.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
