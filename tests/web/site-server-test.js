// The page's server against hostile requests, each sent as raw bytes on a connection of its own:
// none may stop it, and none may reach a file outside the site. After every row the site's page
// must still be served.
// Usage: node site-server-test.js
'use strict';
const assert = require('assert/strict');
const fs = require('fs');
const net = require('net');
const os = require('os');
const path = require('path');
const {serveSite, contentSecurityPolicy} = require('../../scripts/site-server');

const Secret = 'SECRET-OUTSIDE-THE-SITE';
const Page = 'THE-SITE-PAGE';

// A site with a page and a link that leads out of it, a secret beside the site, and a sibling
// folder whose name begins with the site's.
function makeSite() {
  const top = fs.mkdtempSync(path.join(os.tmpdir(), 'radix-site-'));
  const site = path.join(top, 'site');
  fs.mkdirSync(path.join(site, 'sub'), {recursive: true});
  fs.writeFileSync(path.join(site, 'index.html'), Page);
  fs.writeFileSync(path.join(site, 'sub', 'page.js'), 'page script');
  fs.writeFileSync(path.join(top, 'secret.txt'), Secret);
  fs.mkdirSync(path.join(top, 'site-other'));
  fs.writeFileSync(path.join(top, 'site-other', 'secret.txt'), Secret);
  fs.symlinkSync(path.join(top, 'secret.txt'), path.join(site, 'link.txt'));
  return {top, site};
}

// Sends the bytes and reads the answer until the server closes: {status, headers, body}.
function exchange(port, bytes) {
  return new Promise((resolve, reject) => {
    const socket = net.connect(port, '127.0.0.1');
    const chunks = [];
    socket.setTimeout(5000, () => socket.destroy(new Error('no answer within 5 s')));
    socket.on('data', (chunk) => chunks.push(chunk));
    socket.on('error', reject);
    socket.on('close', () => {
      const text = Buffer.concat(chunks).toString('latin1');
      const [head, ...rest] = text.split('\r\n\r\n');
      const [statusLine, ...fields] = head.split('\r\n');
      const status = Number((/^HTTP\/1\.1 (\d{3})/.exec(statusLine) || [])[1]);
      const headers = Object.fromEntries(fields.map((field) => {
        const colon = field.indexOf(':');
        return [field.slice(0, colon).toLowerCase(), field.slice(colon + 1).trim()];
      }));
      resolve({status, headers, body: rest.join('\r\n\r\n'), raw: text});
    });
    socket.write(bytes);
  });
}

const request = (target, method = 'GET', extra = '') =>
  `${method} ${target} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n${extra}\r\n`;

// [row, request bytes, the statuses HTTP allows for it]
const rows = [
  ['a lone percent sign', request('/%'), [400]],
  ['a percent sign with one hex digit', request('/%4'), [400]],
  ['a percent sign with no hex digits', request('/%zz/index.html'), [400]],
  ['an escape of half a UTF-8 character', request('/%E0%A4'), [400]],
  ['an overlong UTF-8 encoding of the dots', request('/%c0%ae%c0%ae/secret.txt'), [400]],
  ['dot-dot steps as they are', request('/../secret.txt'), [400]],
  ['dot-dot steps deep', request('/sub/../../../../../../etc/passwd'), [400]],
  ['dot-dot steps escaped', request('/%2e%2e/secret.txt'), [400]],
  ['dot-dot steps escaped in capitals', request('/%2E%2E/secret.txt'), [400]],
  ['one dot of the two escaped', request('/.%2e/secret.txt'), [400]],
  ['dot-dot with an escaped slash', request('/..%2fsecret.txt'), [400]],
  ['dot-dot with an escaped backslash', request('/..%5csecret.txt'), [400]],
  ['dot-dot with a backslash as it is', request('/..\\secret.txt'), [400]],
  ['dot-dot escaped twice: a name, not a step', request('/%252e%252e/secret.txt'), [404]],
  ['dot-dot into a sibling folder named like the site', request('/../site-other/secret.txt'), [400]],
  ['a path that begins with two slashes', request('//etc/passwd'), [404]],
  ['an absolute address in the request line', request('http://127.0.0.1/../secret.txt'), [400]],
  ['an asterisk for a path', request('*'), [400]],
  ['a link inside the site to a file outside it', request('/link.txt'), [404]],
  ['an escaped NUL', request('/index.html%00.png'), [400]],
  ['a NUL as it is in the request line', request('/index.html\0'), [400]],
  ['a path of 2000 characters', request('/' + 'a'.repeat(2000)), [414]],
  ['a path of 100 000 characters', request('/' + 'a'.repeat(100000)), [414, 431]],
  ['a header of 100 000 characters', request('/', 'GET', `X-Long: ${'b'.repeat(100000)}\r\n`), [431]],
  ['a folder named without its slash', request('/sub'), [404]],
  ['a folder without a page of its own', request('/sub/'), [404]],
  ['a method in lower case', request('/', 'get'), [400]],
  ['POST with a body', request('/', 'POST', 'Content-Length: 5\r\n') + 'hello', [405]],
  ['PUT over the page', request('/index.html', 'PUT', 'Content-Length: 1\r\n') + 'x', [405]],
  ['DELETE', request('/index.html', 'DELETE'), [405]],
  ['OPTIONS', request('/', 'OPTIONS'), [405]],
  ['TRACE', request('/', 'TRACE'), [405]],
  ['PROPFIND', request('/', 'PROPFIND'), [405]],
  ['no request line at all', 'garbage\r\n\r\n', [400]],
];

async function main() {
  const {top, site} = makeSite();
  const server = await serveSite(site);
  let failed = 0;
  const check = async (name, run) => {
    try {
      await run();
      console.log(`ok   ${name}`);
    } catch (error) {
      failed += 1;
      console.log(`FAIL ${name}\n     ${String(error.message).split('\n').join('\n     ')}`);
    }
  };
  try {
    await check('the page, with its policy and its type', async () => {
      const page = await exchange(server.port, request('/'));
      assert.equal(page.status, 200);
      assert.equal(page.body, Page);
      assert.equal(page.headers['content-type'], 'text/html; charset=utf-8');
      assert.equal(page.headers['content-security-policy'], contentSecurityPolicy);
      assert.match(contentSecurityPolicy, /script-src 'self' 'wasm-unsafe-eval';/);
      assert.equal(page.headers['x-content-type-options'], 'nosniff');
    });
    await check('a query after the path is no part of the file name', async () => {
      const page = await exchange(server.port, request('/sub/page.js?v=1#top'));
      assert.deepEqual([page.status, page.body], [200, 'page script']);
    });
    await check('HEAD: the page\'s head without its body', async () => {
      const page = await exchange(server.port, request('/', 'HEAD'));
      assert.deepEqual([page.status, page.body, page.headers['content-length']],
                       [200, '', String(Page.length)]);
    });
    for (const [name, bytes, statuses] of rows) {
      await check(name, async () => {
        const answer = await exchange(server.port, bytes);
        assert.ok(statuses.includes(answer.status),
                  `status ${answer.status}, not ${statuses.join(' or ')}: ${answer.raw.slice(0, 80)}`);
        assert.ok(!answer.raw.includes(Secret), 'the secret beside the site was served');
        const after = await exchange(server.port, request('/'));
        assert.deepEqual([after.status, after.body], [200, Page], 'the page after it');
      });
    }
  } finally {
    await server.close();
    fs.rmSync(top, {recursive: true, force: true});
  }
  const total = rows.length + 3;
  console.log(`${total - failed} of ${total} server rows passed`);
  process.exit(failed === 0 && rows.length > 0 ? 0 : 1);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
