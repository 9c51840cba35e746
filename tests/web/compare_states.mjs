// The runner under node against the native runner: the same options must give
// the same --state JSON, byte for byte, for fights in every arena and for a
// walk through the menus. The simulation's maths is the game's own, so a race
// server can replay a browser player's fight to the very same result.
//   node compare_states.mjs NATIVE_RUNNER NODE_RUNNER_JS SOURCE_DIR
import { execFileSync } from 'node:child_process';
import path from 'node:path';

const [nativeRunner, nodeRunner, sourceDir] = process.argv.slice(2);
if (!sourceDir) {
  console.error('usage: node compare_states.mjs NATIVE_RUNNER NODE_RUNNER_JS SOURCE_DIR');
  process.exit(2);
}

const fight = (arena, level, seed) => [`fight in arena ${arena}, level ${level}, seed ${seed}`,
  ['--scene', `SS_Level${arena}`, '--level', String(level), '--seed', String(seed), '--autoplay', '--seconds', '25']];
const cases = [
  fight(1, 1, 1), fight(2, 7, 42), fight(3, 13, 5), fight(4, 19, 99),
  ['walk through the menus to the first fight and on', ['--autoplay', '--script', path.join(sourceDir, 'tools/flow_walk.script'), '--seconds', '31.5']],
];

function run(command, args) {
  const common = ['--headless', '--prefs', ':memory:', '--today', '2026-06-01', '--state'];
  const env = { ...process.env, SWIPEBRAWL_CONTENT: path.join(sourceDir, 'content') };
  return execFileSync(command[0], [...command.slice(1), ...common, ...args], { env, encoding: 'utf8', maxBuffer: 1 << 28 });
}

// The first place where two states differ, or null.
function difference(a, b, where = '') {
  if (typeof a !== typeof b || Array.isArray(a) !== Array.isArray(b) || (a === null) !== (b === null))
    return `${where}: ${JSON.stringify(a)} against ${JSON.stringify(b)}`;
  if (a === null || typeof a !== 'object') return a === b ? null : `${where}: ${JSON.stringify(a)} against ${JSON.stringify(b)}`;
  const keys = new Set([...Object.keys(a), ...Object.keys(b)]);
  if (Array.isArray(a) && a.length !== b.length) return `${where}: ${a.length} entries against ${b.length}`;
  for (const k of keys) {
    const d = difference(a[k], b[k], `${where}/${k}`);
    if (d) return d;
  }
  return null;
}

let failed = 0;
for (const [name, args] of cases) {
  const native = run([nativeRunner], args);
  const web = run([process.execPath, nodeRunner], args);
  if (native === web) {
    console.log(`pass: ${name}: the same state, byte for byte (${native.length} bytes)`);
    continue;
  }
  const nativeLines = native.trim().split('\n');
  const webLines = web.trim().split('\n');
  let d = nativeLines.length === webLines.length ? null : `${nativeLines.length} state lines against ${webLines.length}`;
  for (let k = 0; !d && k < nativeLines.length; ++k) d = difference(JSON.parse(nativeLines[k]), JSON.parse(webLines[k]), `line ${k + 1}`);
  console.log(`FAIL: ${name}: native and node states differ at ${d || 'the same values written differently'}`);
  failed++;
}
process.exit(failed ? 1 : 0);
