// The files the page ships are the files it asks for: from index.html,
// every file named by the page (its scripts, styles, icons and preloads),
// by a module (imports, fetches, workers, the service worker's
// registration) or by the manifest, and those files' own, is in the site and
// among what the service worker keeps, each with the hash of the file there;
// the worker keeps nothing else, and nothing it keeps is asked for by none.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { Site } from './support.mjs';

const Worker = 'service-worker.js';

// What the build wrote into the worker: its version and files with hashes.
function keptByWorker() {
  const text = readFileSync(join(Site, Worker), 'utf8');
  const found = text.match(/const Build = (\{[\s\S]*?\n\});/);
  assert.ok(found, `${Worker} has no build's list`);
  return JSON.parse(found[1]);
}

// The site's files that one file names, by the ways each kind names them.
// Only names within the site: no scheme, no data, no fragment alone.
function namedBy(name, text) {
  const names = [];
  const add = (value) => {
    if (/^[a-z][a-z0-9+.-]*:|^#|^\/\//i.test(value)) return;
    names.push(value.replace(/^\.\//, '').replace(/[?#].*$/, ''));
  };
  if (name.endsWith('.html')) {
    for (const [, value] of text.matchAll(/\s(?:src|href)="([^"]+)"/g)) add(value);
  } else if (name.endsWith('.js')) {
    const patterns = [/\bfrom\s*['"]([^'"]+)['"]/g, /\bimport\s*['"]([^'"]+)['"]/g, /\bimport\(\s*['"]([^'"]+)['"]\s*\)/g,
      /\bfetch\(\s*['"]([^'"]+)['"]/g, /\bnew Worker\(\s*['"]([^'"]+)['"]/g, /\bregister\(\s*['"]([^'"]+)['"]/g];
    for (const pattern of patterns) for (const [, value] of text.matchAll(pattern)) add(value);
  } else if (name.endsWith('.webmanifest')) {
    for (const icon of JSON.parse(text).icons ?? []) add(icon.src);
  } else if (name.endsWith('.css')) {
    for (const [, value] of text.matchAll(/url\(\s*['"]?([^'")]+)['"]?\s*\)/g)) add(value);
  }
  return names;
}

test('every file the page asks for is shipped and kept, with its hash, and nothing else is kept', () => {
  const build = keptByWorker();
  const kept = Object.keys(build.files);
  assert.ok(kept.includes('index.html'));

  // From the page, every file asked for, and who asked first.
  const askedBy = new Map([['index.html', '(the address)']]);
  const waiting = ['index.html'];
  while (waiting.length > 0) {
    const name = waiting.pop();
    assert.ok(existsSync(join(Site, name)), `${name}, asked for by ${askedBy.get(name)}, is not in the site`);
    for (const asked of namedBy(name, readFileSync(join(Site, name), 'utf8'))) {
      if (askedBy.has(asked)) continue;
      askedBy.set(asked, name);
      waiting.push(asked);
    }
  }
  for (const [name, by] of askedBy)
    assert.ok(name === Worker || kept.includes(name), `${name}, asked for by ${by}, is not kept by the worker`);

  // What the worker keeps is the site, each file as it is there.
  const site = readdirSync(Site, { recursive: true }).filter((name) => name !== Worker).sort();
  assert.deepEqual([...kept].sort(), site);
  for (const name of kept) {
    const hash = 'sha256-' + createHash('sha256').update(readFileSync(join(Site, name))).digest('base64');
    assert.equal(build.files[name], hash, `${name} is kept with another file's hash`);
  }
  assert.deepEqual(kept.filter((name) => !askedBy.has(name)), [], 'kept, yet asked for by none');
});
