// Writes the page's tables module (site/tables.js): runs the program that
// prints the core's tables (web/PageTables.cpp, built for node) and keeps
// what it prints.
//   node write-tables.mjs PAGE_TABLES.js OUTPUT.js
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';

const [program, output] = process.argv.slice(2);
const text = execFileSync(process.execPath, [program], { encoding: 'utf8' });
if (!text.includes('export const Panel')) throw new Error(`${program} printed no tables`);
writeFileSync(output, text);
