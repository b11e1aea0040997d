// A static server for build/web/site on the loopback, as any static host serves it.
// Usage: node scripts/site-server.js SITE_DIR [PORT]
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.css': 'text/css', '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

// What the page may load (its own scripts, WebAssembly, styles, pictures and manifest, from its
// own origin only; no inline script), as its head declares it too, and no frame around it, which
// only a header can say.
const contentSecurityPolicy = fs.readFileSync(path.join(__dirname, '../app/web/content-security-policy.txt'), 'utf8')
                                  .split('\n').filter((line) => line !== '')
                                  .concat("frame-ancestors 'none'").join('; ');
const siteHeaders = {
  'Content-Security-Policy': contentSecurityPolicy,
  'X-Content-Type-Options': 'nosniff',
  'Referrer-Policy': 'no-referrer',
  'Cross-Origin-Opener-Policy': 'same-origin',
  'Cache-Control': 'no-cache',
};

// The longest path a request may name; the site's own are a few dozen characters.
const longestPath = 1024;

// The site's file a request path names, or the status that refuses it: 400 for a path that is
// malformed (a bad escape, a NUL, a backslash, a ".." step in any encoding), 414 for one too long.
function fileOf(base, target) {
  if (!target.startsWith('/')) return {status: 400};
  const query = target.search(/[?#]/);
  const raw = query < 0 ? target : target.slice(0, query);
  if (raw.length > longestPath) return {status: 414};
  let decoded;
  try {
    decoded = decodeURIComponent(raw);
  } catch (malformed) {
    return {status: 400};
  }
  if (/[\0\\]/.test(decoded)) return {status: 400};
  const steps = decoded.split('/');
  if (steps.some((step) => step === '..')) return {status: 400};
  if (decoded.endsWith('/')) steps[steps.length - 1] = 'index.html';
  const full = path.join(base, ...steps.filter((step) => step !== '' && step !== '.'));
  if (full !== base && !full.startsWith(base + path.sep)) return {status: 400};
  return {full};
}

function refuse(response, status, headers = {}) {
  response.writeHead(status, {'Content-Length': 0, ...headers}).end();
}

// Answers one request; any fault it meets is that request's alone.
function answer(base, request, response) {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    refuse(response, 405, {Allow: 'GET, HEAD'});
    return;
  }
  const {full, status} = fileOf(base, request.url);
  if (status) {
    refuse(response, status);
    return;
  }
  // A file, not a folder, and one whose real place (links followed) is inside the site.
  fs.realpath(full, (missing, real) => {
    if (missing || !real.startsWith(base + path.sep)) {
      refuse(response, 404);
      return;
    }
    fs.readFile(real, (error, data) => {
      if (error) {
        refuse(response, 404);
        return;
      }
      response.writeHead(200, {'Content-Type': types[path.extname(real)] || 'application/octet-stream',
                               'Content-Length': data.length, ...siteHeaders});
      response.end(request.method === 'HEAD' ? undefined : data);
    });
  });
}

// Resolves to {url, close}; the port is any free one unless given.
function serveSite(root, port = 0) {
  const base = fs.realpathSync(path.resolve(root));
  const server = http.createServer((request, response) => {
    try {
      answer(base, request, response);
    } catch (fault) {
      if (!response.headersSent) refuse(response, 500);
      else response.destroy();
    }
  });
  // A request the parser cannot read (a NUL in its line, a head too large) ends its connection.
  server.on('clientError', (error, socket) => {
    if (!socket.writable) {
      socket.destroy();
      return;
    }
    const status = error.code === 'HPE_HEADER_OVERFLOW' ? '431 Request Header Fields Too Large'
                                                         : '400 Bad Request';
    socket.end(`HTTP/1.1 ${status}\r\nConnection: close\r\nContent-Length: 0\r\n\r\n`);
  });
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve({
    url: `http://127.0.0.1:${server.address().port}/`,
    port: server.address().port,
    // Kept-alive connections are cut too, so that nothing more is served once this resolves.
    close: () => new Promise((done) => {
      server.close(() => done());
      server.closeAllConnections();
    }),
  })));
}

module.exports = {serveSite, contentSecurityPolicy};

if (require.main === module) {
  serveSite(process.argv[2], Number(process.argv[3] || 8080)).then(({url}) => {
    console.log(`Radix is served at ${url} (Ctrl+C stops it)`);
  });
}
