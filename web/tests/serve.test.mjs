// The static server the page is served and tested with: the page's own
// policy and the guarding headers on every answer, lengths for GET and HEAD,
// no other method, nothing outside its folder (links followed), and one
// plain line when it cannot start. No browser needed.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile, spawn } from 'node:child_process';
import { request } from 'node:http';
import { copyFileSync, mkdirSync, mkdtempSync, readFileSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Site } from './support.mjs';
import { serve } from '../tools/serve.mjs';

const ServeTool = new URL('../tools/serve.mjs', import.meta.url).pathname;

// What a host must say beside the page's own policy: the framing rule a meta
// tag cannot carry, and the site's own worker and manifest.
const HeaderDirectives = ["frame-ancestors 'none'", "worker-src 'self'", "manifest-src 'self'"];
const Guards = { 'x-content-type-options': 'nosniff', 'referrer-policy': 'no-referrer' };

const directives = (policy) => policy.split(';').map((d) => d.trim().replace(/\s+/g, ' ')).filter((d) => d !== '');
const directiveName = (d) => d.split(' ')[0].toLowerCase();

// The header policy the page's meta policy calls for: the page's directives
// as written, then those of HeaderDirectives the page does not name.
function expectedPolicy(metaPolicy) {
  const page = directives(metaPolicy);
  const named = new Set(page.map(directiveName));
  return [...page, ...HeaderDirectives.filter((d) => !named.has(directiveName(d)))];
}

// One request, its path sent as written (a URL would tidy it first).
function ask(server, path, method = 'GET') {
  return new Promise((resolve, reject) => {
    const sent = request({ host: '127.0.0.1', port: server.address().port, path, method }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    });
    sent.on('error', reject);
    sent.end();
  });
}

// The headers that describe the answer, not the connection or the moment.
function answerHeaders(headers) {
  const { date, connection, 'keep-alive': keepAlive, ...rest } = headers;
  return rest;
}

function assertGuarded(headers, policy, what) {
  assert.deepEqual(directives(headers['content-security-policy'] ?? ''), policy, `${what}: policy`);
  for (const [name, value] of Object.entries(Guards)) assert.equal(headers[name], value, `${what}: ${name}`);
}

// serve.mjs run as a program, with what it printed and how it ended.
function runServe(args) {
  return new Promise((resolve) => {
    // A safeguard only: a server that wrongly starts would otherwise keep the test waiting.
    execFile(process.execPath, [ServeTool, ...args], { timeout: 20000 }, (error, stdout, stderr) =>
      resolve({ status: error ? error.code : 0, stdout, stderr }));
  });
}

describe('the built site', () => {
  let server, policy;
  before(async () => {
    server = await serve(Site);
    const meta = readFileSync(join(Site, 'index.html'), 'utf8')
      .match(/<meta[^>]*http-equiv="Content-Security-Policy"[^>]*content="([^"]*)"/i);
    assert.ok(meta, 'index.html declares its policy');
    policy = expectedPolicy(meta[1]);
  });
  after(() => server?.close());

  test("the header policy is the page's own with what only a header can say", () => {
    for (const d of HeaderDirectives) assert.ok(policy.includes(d), d);
  });

  // Requests and the file each must answer with, and its type.
  const Files = [
    { path: '/', file: 'index.html', type: 'text/html; charset=utf-8' },
    { path: '/?lang=en', file: 'index.html', type: 'text/html; charset=utf-8' },
    { path: '/./index.html', file: 'index.html', type: 'text/html; charset=utf-8' },
    { path: '//', file: 'index.html', type: 'text/html; charset=utf-8' },
    { path: '/vorn.js', file: 'vorn.js', type: 'text/javascript; charset=utf-8' },
    { path: '//vorn.js', file: 'vorn.js', type: 'text/javascript; charset=utf-8' },
    { path: '/./vorn.js', file: 'vorn.js', type: 'text/javascript; charset=utf-8' },
    { path: '/%76orn.js?x=1#top', file: 'vorn.js', type: 'text/javascript; charset=utf-8' },
    { path: 'http://127.0.0.1/vorn.js', file: 'vorn.js', type: 'text/javascript; charset=utf-8' },
    { path: '/vorn.wasm', file: 'vorn.wasm', type: 'application/wasm' },
    { path: '/vorn.css', file: 'vorn.css', type: 'text/css; charset=utf-8' },
    { path: '/vorn.svg', file: 'vorn.svg', type: 'image/svg+xml' },
  ];

  test('GET answers the file with its type, length and the guards; HEAD the same headers and no body', async () => {
    for (const f of Files) {
      const bytes = readFileSync(join(Site, f.file));
      const got = await ask(server, f.path);
      assert.equal(got.status, 200, f.path);
      assert.ok(got.body.equals(bytes), `${f.path}: ${f.file}'s bytes`);
      assert.equal(got.headers['content-type'], f.type, f.path);
      assert.equal(got.headers['content-length'], String(bytes.length), f.path);
      assertGuarded(got.headers, policy, f.path);
      const head = await ask(server, f.path, 'HEAD');
      assert.equal(head.status, 200, `HEAD ${f.path}`);
      assert.deepEqual(answerHeaders(head.headers), answerHeaders(got.headers), `HEAD ${f.path}`);
      assert.equal(head.body.length, 0, `HEAD ${f.path}`);
    }
  });

  // Requests no file answers, and the status.
  const Refused = [
    ['/nothing-here.js', 404],
    ['//nothing-here.js', 404],
    ['/vorn.js/', 404],
    ['/index.html/', 404],
    ['/../index.html', 404],
    ['/%2e%2e/%2e%2e/%2e%2e/etc/hostname', 404],
    ['/vorn%00.js', 404],
    ['/%E0%A4%A', 400],
  ];

  test('a request no file answers is refused, guarded, with its length; HEAD the same without the body', async () => {
    for (const [path, status] of Refused) {
      const got = await ask(server, path);
      assert.equal(got.status, status, path);
      assertGuarded(got.headers, policy, path);
      assert.ok(got.body.length > 0, `${path}: says why`);
      assert.equal(got.headers['content-length'], String(got.body.length), path);
      const head = await ask(server, path, 'HEAD');
      assert.equal(head.status, status, `HEAD ${path}`);
      assert.deepEqual(answerHeaders(head.headers), answerHeaders(got.headers), `HEAD ${path}`);
      assert.equal(head.body.length, 0, `HEAD ${path}`);
    }
  });

  test('methods other than GET and HEAD are not allowed', async () => {
    for (const method of ['POST', 'PUT', 'DELETE', 'PATCH', 'OPTIONS'])
      for (const path of ['/', '/vorn.js', '/nothing-here.js']) {
        const got = await ask(server, path, method);
        assert.equal(got.status, 405, `${method} ${path}`);
        assert.equal(got.headers.allow, 'GET, HEAD', `${method} ${path}`);
        assert.equal(got.headers['content-length'], String(got.body.length), `${method} ${path}`);
        assertGuarded(got.headers, policy, `${method} ${path}`);
      }
  });
});

describe('a folder of its own', () => {
  let base, server;
  const site = () => join(base, 'site');
  before(async () => {
    base = mkdtempSync(join(tmpdir(), 'vorn-serve-'));
    mkdirSync(join(base, 'site', 'sub'), { recursive: true });
    mkdirSync(join(base, 'site', 'empty'));
    mkdirSync(join(base, 'outside'));
    // A sibling whose name begins with the served folder's.
    mkdirSync(join(base, 'site-other'));
    copyFileSync(join(Site, 'index.html'), join(base, 'site', 'index.html'));
    writeFileSync(join(base, 'site', 'app.js'), 'export const inside = 1;\n');
    writeFileSync(join(base, 'site', 'sub', 'index.html'), '<p>sub</p>\n');
    writeFileSync(join(base, 'outside', 'secret.txt'), 'outside\n');
    writeFileSync(join(base, 'outside', 'index.html'), '<p>outside</p>\n');
    writeFileSync(join(base, 'site-other', 'secret.txt'), 'beside\n');
    symlinkSync(join(base, 'outside', 'secret.txt'), join(base, 'site', 'leak.txt'));
    symlinkSync('../outside', join(base, 'site', 'out'));
    symlinkSync('../site-other/secret.txt', join(base, 'site', 'sneak.txt'));
    symlinkSync('app.js', join(base, 'site', 'alias.js'));
    symlinkSync('loop.js', join(base, 'site', 'loop.js'));
    symlinkSync('site', join(base, 'linked-site'));
    server = await serve(site());
  });
  after(() => {
    server?.close();
    rmSync(base, { recursive: true, force: true });
  });

  // Requests, and the file that answers (null: 404).
  const Cases = [
    ['/leak.txt', null],
    ['/out/secret.txt', null],
    ['/out/', null],
    ['/sneak.txt', null],
    ['/loop.js', null],
    ['/alias.js', 'app.js'],
    ['/sub/', 'sub/index.html'],
    ['/sub', null],
    ['/empty/', null],
    ['/empty', null],
  ];

  test('only files whose real path is inside the folder answer; a folder only with its index.html', async () => {
    for (const [path, file] of Cases) {
      const got = await ask(server, path);
      if (file === null) {
        assert.equal(got.status, 404, path);
        assert.doesNotMatch(got.body.toString(), /outside|beside|sub/, path);
      } else {
        assert.equal(got.status, 200, path);
        assert.ok(got.body.equals(readFileSync(join(site(), file))), `${path}: ${file}`);
      }
    }
  });

  test('a folder reached through a link is served as itself', async () => {
    const linked = await serve(join(base, 'linked-site'));
    try {
      assert.equal((await ask(linked, '/app.js')).status, 200);
      assert.equal((await ask(linked, '/leak.txt')).status, 404);
    } finally {
      linked.close();
    }
  });

  // Pages declaring their policy in different but equal ways, with the
  // policy each declares.
  const Pages = [
    ['<meta content="default-src \'none\'; img-src \'self\'" http-equiv="Content-Security-Policy">',
      "default-src 'none'; img-src 'self'"],
    ["<META HTTP-EQUIV='content-security-policy' CONTENT=\"default-src 'none';\n  style-src 'self'\">",
      "default-src 'none'; style-src 'self'"],
    ['<meta http-equiv=Content-Security-Policy content="default-src &#39;none&#39;; script-src &apos;self&apos;">',
      "default-src 'none'; script-src 'self'"],
    ['<meta http-equiv="Content-Security-Policy" content="default-src \'none\'; frame-ancestors \'self\'; worker-src \'self\' blob:">',
      "default-src 'none'; frame-ancestors 'self'; worker-src 'self' blob:"],
  ];

  test("the policy is read from the page's meta tag however it is written", async () => {
    for (const [meta, declared] of Pages) {
      const folder = mkdtempSync(join(base, 'page-'));
      writeFileSync(join(folder, 'index.html'), `<!doctype html>\n<meta charset="utf-8">\n${meta}\n<title>t</title>\n`);
      const other = await serve(folder);
      try {
        const got = await ask(other, '/');
        assert.deepEqual(directives(got.headers['content-security-policy']), expectedPolicy(declared), meta);
      } finally {
        other.close();
      }
    }
  });
});

describe('run as a program', () => {
  let base, busy;
  before(async () => {
    base = mkdtempSync(join(tmpdir(), 'vorn-serve-'));
    writeFileSync(join(base, 'index.html'), '<!doctype html>\n<title>no policy</title>\n');
    mkdirSync(join(base, 'bare'));
    writeFileSync(join(base, 'file.txt'), 'not a folder\n');
    busy = await serve(Site);
  });
  after(() => {
    busy?.close();
    rmSync(base, { recursive: true, force: true });
  });

  test('it prints the address it serves', async () => {
    const child = spawn(process.execPath, [ServeTool, Site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
    try {
      const port = await new Promise((resolve, reject) => {
        let text = '';
        child.stdout.on('data', (chunk) => {
          text += chunk;
          const found = text.match(/http:\/\/127\.0\.0\.1:(\d+)\//);
          if (found) resolve(Number(found[1]));
        });
        child.on('exit', () => reject(new Error(`the server ended: ${text}`)));
      });
      assert.equal((await ask({ address: () => ({ port }) }, '/vorn.js')).status, 200);
    } finally {
      child.kill();
    }
  });

  // Arguments that cannot be served, and the one line that says why.
  const Cases = [
    { name: 'a busy port', args: () => [Site, String(busy.address().port)],
      says: () => `serve: port ${busy.address().port} is in use; choose another with SERVE_PORT=` },
    { name: 'a missing folder', args: () => [join(base, 'none')], says: () => `serve: no such folder: ${join(base, 'none')}` },
    { name: 'a file for a folder', args: () => [join(base, 'file.txt')], says: () => `serve: not a folder: ${join(base, 'file.txt')}` },
    { name: 'a folder without a page', args: () => [join(base, 'bare'), '0'], says: () => `serve: no index.html in ${join(base, 'bare')}` },
    { name: 'a page without a policy', args: () => [base, '0'], says: () => 'serve: no Content-Security-Policy meta tag in ' },
    { name: 'a port that is not one', args: () => [Site, 'eighty'], says: () => 'serve: not a port: eighty' },
  ];

  for (const c of Cases)
    test(`${c.name} is said in one line, with status 1`, async () => {
      const got = await runServe(c.args());
      assert.equal(got.status, 1);
      assert.equal(got.stdout, '');
      assert.ok(got.stderr.startsWith(c.says()), got.stderr);
      assert.match(got.stderr, /^[^\n]+\n$/);
    });
});
