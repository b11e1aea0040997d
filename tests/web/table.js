// The window's scenario table replayed on the page in a headless browser, through real clicks and
// key presses: Chromium through playwright-core, Firefox ESR through puppeteer-core.
// Usage: node table.js SITE_DIR SCREENSHOT_DIR chromium|firefox
// Every scenario runs in a fresh page; any page error, console error or failed request fails it.
'use strict';
const assert = require('assert/strict');
const path = require('path');
const {serveSite} = require('../../scripts/site-server');
const {readScenarios} = require('../scenarios/scenario-file');
const {collectFaults} = require('./page-steps');

const [siteDir, shotDir, browserName] = process.argv.slice(2);
const Viewport = {width: 1024, height: 700};
const ProgramTitle = 'radix';
const Patience = 5000;
// The picture of the page after this scenario.
const Pictured = 'RoadOfOneConversionByTheKeypad';

// What the page's policy refused, as the page itself learns it; nothing may be.
function recordPolicyRefusals() {
  window.refusedByPolicy = [];
  document.addEventListener('securitypolicyviolation',
                            (event) => window.refusedByPolicy.push(event.effectiveDirective));
}

// The browser and a way to open a page in it; both drivers' pages answer what the steps use.
async function launch() {
  if (browserName === 'firefox') {
    const puppeteer = require('puppeteer-core');
    const browser = await puppeteer.launch({browser: 'firefox', executablePath: '/usr/bin/firefox-esr',
                                            headless: true});
    const open = async () => {
      const page = await browser.newPage();
      await page.setViewport(Viewport);
      await page.evaluateOnNewDocument(recordPolicyRefusals);
      return {page, close: () => page.close()};
    };
    return {browser, open};
  }
  if (browserName !== 'chromium') throw new Error(`no browser called ${browserName}`);
  const {chromium} = require('playwright-core');
  const browser = await chromium.launch({executablePath: '/usr/bin/chromium'});
  const open = async () => {
    const context = await browser.newContext({viewport: Viewport});
    const page = await context.newPage();
    await page.addInitScript(recordPolicyRefusals);
    return {page, close: () => context.close()};
  };
  return {browser, open};
}

// Everything the steps check, read at once: the focus, the fields, the controls' states, the box.
function pageState() {
  const element = (id) => document.getElementById(id);
  const open = document.querySelector('dialog[open]');
  return {
    captions: [document.title, document.querySelector('.radix-form .radix-title').textContent],
    focus: document.activeElement ? document.activeElement.id : '',
    box: open && {caption: open.querySelector('.radix-caption').textContent,
                  text: open.querySelector('.radix-text').textContent},
    texts: Object.fromEntries(['Edit1', 'Edit2', 'Edit3', 'Edit4', 'Edit5'].map((id) => [id, element(id).value])),
    selections: Object.fromEntries(['Edit1', 'Edit2', 'Edit3', 'Edit4', 'Edit5'].map((id) =>
        [id, [element(id).selectionStart, element(id).selectionEnd]])),
    enabled: Object.fromEntries([...document.querySelectorAll('[id]')].map((e) =>
        [e.id, e.tagName === 'SPAN' ? !e.classList.contains('radix-disabled') : !e.disabled])),
  };
}

const TwentyKeys = Array.from({length: 20}, (_, i) => `Button${i + 1}`);

// What each expectation asks of the state: null when it holds, else what differs.
const expectations = {
  text: (s, step) => {
    const text = s.texts[step.control];
    const holds = step.starting ? text.startsWith(step.text) : text === step.text;
    return holds ? null : `${step.control} reads ${JSON.stringify(text.slice(0, 60))}`;
  },
  length: (s, step) => s.texts[step.control].length === step.count ? null
      : `${step.control} is ${s.texts[step.control].length} characters long`,
  caption: (s, step) => s.captions.every((caption) => caption === step.text) ? null
      : `the page's title and the form's caption read ${JSON.stringify(s.captions)}`,
  focus: (s, step) => s.focus === step.control ? null : `the focus is on ${JSON.stringify(s.focus)}`,
  keys: (s, step) => {
    const enabled = TwentyKeys.filter((name) => s.enabled[name]);
    return JSON.stringify(enabled) === JSON.stringify(step.names) ? null : `enabled keys ${enabled.join(' ')}`;
  },
  enabled: (s, step) => {
    const off = step.names.filter((name) => !s.enabled[name]);
    return off.length === 0 ? null : `disabled: ${off.join(' ')}`;
  },
  disabled: (s, step) => {
    const on = step.names.filter((name) => s.enabled[name]);
    return on.length === 0 ? null : `enabled: ${on.join(' ')}`;
  },
  selected: (s, step) => {
    const [start, end] = s.selections[step.control];
    const holds = step.whole ? start === 0 && end === s.texts[step.control].length : start === end;
    return holds ? null : `${step.control} has ${start} to ${end} selected`;
  },
};

async function settle(page, check) {
  const deadline = Date.now() + Patience;
  for (;;) {
    const state = await page.evaluate(pageState);
    if (state.box) return `unexpected box ${JSON.stringify(state.box)}`;
    const differs = check(state);
    if (differs === null || Date.now() > deadline) return differs;
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

async function press(page, key) {
  const [modifier, name] = key.includes('+') ? key.split('+') : [null, key];
  const named = name === 'Space' ? ' ' : name;
  if (modifier) await page.keyboard.down(modifier);
  await page.keyboard.press(named);
  if (modifier) await page.keyboard.up(modifier);
}

// The box that opens next: read, answered its way, and gone before the next box is looked for.
async function answerBox(page, step) {
  const deadline = Date.now() + Patience;
  let shown = null;
  while (!(shown = await page.evaluate(() => {
    const open = document.querySelector('dialog[open]:not([data-answered])');
    if (!open) return null;
    open.setAttribute('data-answered', '');
    return {caption: open.querySelector('.radix-caption').textContent,
            text: open.querySelector('.radix-text').textContent};
  }))) {
    if (Date.now() > deadline) throw new Error('no box appeared');
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  assert.equal(shown.caption, step.caption === null ? ProgramTitle : step.caption, 'the box\'s caption');
  if (step.starting) assert.ok(shown.text.startsWith(step.text), `the box reads ${JSON.stringify(shown.text)}`);
  else assert.equal(shown.text, step.text, 'the box\'s text');
  if (step.way === 'OK') await page.click('dialog[data-answered] .radix-ok');
  else if (step.way === 'close') await page.click('dialog[data-answered] .radix-close');
  else await page.keyboard.press(step.way);
  // Gone from the page, not merely closed: the page's close handler gives the focus back and
  // lets the program go on, and the browser may run the next key or click before that handler.
  while (await page.evaluate(() => document.querySelector('dialog[data-answered]') !== null)) {
    if (Date.now() > deadline) throw new Error('the box did not close');
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

async function replay(page, step) {
  switch (step.verb) {
    case 'click': return page.click(`#${step.control}`);
    case 'type': return page.keyboard.type(step.text);
    case 'press': return press(page, step.key);
    case 'paste': return page.evaluate(([id, text]) => { document.getElementById(id).value = text; },
                                       [step.control, step.text]);
    case 'box': case 'exception': return answerBox(page, step);
    default: {
      const differs = await settle(page, (state) => expectations[step.verb](state, step));
      if (differs !== null) throw new Error(`${step.verb} ${step.control || (step.names || []).join(' ')}: ${differs}`);
    }
  }
}

async function runScenario(opened, url, scenario) {
  const {page} = opened;
  const faults = collectFaults(page);
  page.on('requestfailed', (request) => faults.push(`request failed: ${request.url()}`));
  await page.goto(url);
  await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'Edit2');
  for (const step of scenario.steps) {
    try {
      await replay(page, step);
    } catch (error) {
      throw new Error(`line ${step.line} (${step.verb}): ${error.message}`);
    }
  }
  const left = await page.evaluate(pageState);
  assert.equal(left.box, null, 'a box is still open');
  assert.deepEqual(faults, []);
  assert.deepEqual(await page.evaluate(() => window.refusedByPolicy), [], 'refused by the policy');
  if (scenario.name === Pictured) await page.screenshot({path: path.join(shotDir, `page-${browserName}-converted.png`)});
}

async function main() {
  const scenarios = readScenarios();
  const server = await serveSite(siteDir);
  const {browser, open} = await launch();
  let failed = 0;
  try {
    for (const scenario of scenarios) {
      const opened = await open();
      try {
        await runScenario(opened, server.url, scenario);
        console.log(`ok   ${scenario.name}`);
      } catch (error) {
        failed += 1;
        console.log(`FAIL ${scenario.name}\n     ${String(error.message).split('\n').join('\n     ')}`);
      } finally {
        await opened.close();
      }
    }
  } finally {
    await browser.close();
    await server.close();
  }
  console.log(`${scenarios.length - failed} of ${scenarios.length} scenarios of the table passed in ${browserName}`);
  process.exit(failed === 0 && scenarios.length > 0 ? 0 : 1);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
