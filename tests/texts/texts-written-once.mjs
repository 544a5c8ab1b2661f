// Fails when a text a user reads (one with four Japanese characters or more)
// is written in two of the program's source files: the window and the page
// take such texts from the core's tables, and a second copy would drift.
//   node texts-written-once.mjs ROOT
import { readdirSync, readFileSync } from 'node:fs';
import { extname, join, relative } from 'node:path';

const root = process.argv[2];
// Where the program's own sources live; tests, tools of the build, the
// translations and the documents are not the program's.
const rooms = ['platform', 'surface', 'solids', 'viewer', 'system', 'encode', 'print', 'tools', 'data', 'web'];
const skip = new Set(['node_modules', 'tests', 'tools']);
const kinds = new Set(['.cpp', '.h', '.js', '.mjs', '.html', '.css', '.desktop', '.xml', '.h2m', '.in']);
const japanese = /[\u3000-\u30ff\u3400-\u9fff\uff00-\uffef]/g;
// String literals of C++ and JavaScript (raw strings whole), and an HTML
// element's text.
const literal = /R"\(([\s\S]*?)\)"|"((?:[^"\\\n]|\\.)*)"|'((?:[^'\\\n]|\\.)*)'|`((?:[^`\\]|\\.)*)`|>([^<>\n]+)</g;

function* files(folder) {
  for (const entry of readdirSync(folder, { withFileTypes: true })) {
    const path = join(folder, entry.name);
    if (entry.isDirectory()) {
      if (!skip.has(entry.name) || folder === root) yield* files(path);
    } else if (kinds.has(extname(entry.name))) {
      yield path;
    }
  }
}

const seen = new Map();  // text -> files
for (const room of rooms) {
  for (const path of files(join(root, room))) {
    for (const match of readFileSync(path, 'utf8').matchAll(literal)) {
      const text = match.slice(1).find((g) => g !== undefined).trim();
      if ((text.match(japanese) ?? []).length < 4) continue;
      if (!seen.has(text)) seen.set(text, new Set());
      seen.get(text).add(relative(root, path));
    }
  }
}
const twice = [...seen].filter(([, where]) => where.size > 1);
for (const [text, where] of twice) console.error(`"${text}" is written in ${[...where].sort().join(', ')}`);
process.exit(twice.length === 0 ? 0 : 1);
