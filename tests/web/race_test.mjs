// A race between the page in headless Chromium and the native headless runner
// through a local race server: both races end with one won and one lost, the
// winner's result verified by the server's replay, once with the page as the
// winner (its fight, stepped in the browser, replays to the same result on
// the native server) and once with the native runner as the winner. The side
// that is to lose takes no part in its fight, so who wins is never in doubt.
//   node race_test.mjs PAGE_FOLDER NATIVE_APP_FOLDER
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';
import { check, launchChromium, servePage, touchTab, verdict } from './harness.mjs';

const [pageFolder, appFolder] = process.argv.slice(2);
if (!appFolder) {
  console.error('usage: node race_test.mjs PAGE_FOLDER NATIVE_APP_FOLDER');
  process.exit(2);
}
// A race is fought on the wall clock; a level-1 fight the bot clears lasts about half a minute.
const raceSeconds = 150;
const settings = ['tutoComplete=true', 'IntroTextShown=true'];

const children = [];
// Starts a program of ours; `onLine` hears each line of its standard output.
function start(program, args, onLine) {
  const child = spawn(program, args, { stdio: ['ignore', 'pipe', 'pipe'] });
  children.push(child);
  child.err = '';
  child.stderr.on('data', (d) => { child.err = (child.err + d).slice(-2000); });
  readline.createInterface({ input: child.stdout }).on('line', onLine);
  // Closed once it has exited and all it printed has been read.
  child.done = new Promise((resolve) => child.on('close', (code) => resolve(code)));
  return child;
}

// Resolves with what `find` makes of a line of a program's output (or with null once it ends).
function startListening(program, args, find) {
  let found;
  const seen = new Promise((resolve) => { found = resolve; });
  const child = start(program, args, (line) => {
    child.lines = [...(child.lines || []).slice(-9), line];
    const value = find(line);
    if (value !== undefined) found(value);
  });
  child.done.then(() => found(null));
  return { child, seen };
}

const until = (what, seconds) => Promise.race([what, new Promise((r) => setTimeout(() => r(null), seconds * 1000))]);

const server = startListening(path.join(appFolder, 'swipebrawl-server'), ['--port', '0'],
  (line) => line.match(/^swipebrawl-server: listening on (ws:\/\/127\.0\.0\.1:\d+)$/)?.[1]);
const serverUrl = await until(server.seen, 20);

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'swipebrawl-race-chromium-'));
let browser = null;

// The native runner in the race: its latest state (it prints one every half second, and its last as it ends).
function nativeRacer(autoplay) {
  const script = path.join(profile, 'states.script');
  fs.writeFileSync(script, Array.from({ length: 2 * raceSeconds }, (_, k) => `${(k + 1) / 2} state\n`).join(''));
  const racer = { state: null };
  const options = ['--headless', '--prefs', ':memory:', '--race', 'quick', '--server', serverUrl, '--script', script,
    '--seconds', String(raceSeconds), '--state', ...settings.flatMap((s) => ['--pref-str', s])];
  if (autoplay) options.push('--autoplay');
  racer.child = start(path.join(appFolder, 'swipebrawl'), options, (line) => {
    if (line.startsWith('{')) racer.state = JSON.parse(line);
  });
  return racer;
}

let pages = null;
try {
  if (!serverUrl) throw new Error('the race server did not start');
  pages = await servePage(path.resolve(pageFolder));
  browser = await launchChromium(profile);
  const page = await touchTab(browser);
  const pageRace = () => page.evaluate(() => Module.swipebrawlState().race);

  for (const pageWins of [true, false]) {
    const query = new URLSearchParams([['race', 'quick'], ['server', serverUrl], ...settings.map((s) => ['pref-str', s])]);
    if (pageWins) query.append('autoplay', '');
    await page.goto(`${pages.origin}/swipebrawl.html?${query}`);
    await page.waitForFunction(() => typeof Module !== 'undefined' && Module.swipebrawlState &&
      Module.swipebrawlState()?.race?.phase === 'queued', { timeout: 60000, polling: 100 });
    const racer = nativeRacer(!pageWins);
    const began = Date.now();
    // Over once both know the result and the winner's is verified.
    const decided = (p, n) => p.phase === 'finished' && n?.phase === 'finished' && [p, n].some((r) => r.result === 'won' && r.verified);
    // The native runner may end as soon as it has its result; the page hears its own a few frames later.
    let ours = await pageRace();
    let endedAt = null;
    while (!decided(ours, racer.state?.race) && Date.now() - began < raceSeconds * 1000) {
      if (racer.child.exitCode !== null && Date.now() - (endedAt ??= Date.now()) > 10000) break;
      await new Promise((r) => setTimeout(r, 250));
      ours = await pageRace();
    }
    if (racer.child.exitCode !== null) await racer.child.done;
    const theirs = racer.state?.race || {};
    const winner = pageWins ? ours : theirs;
    const loser = pageWins ? theirs : ours;
    const ok = ours.room && ours.room === theirs.room && winner.result === 'won' && winner.verified === true &&
      loser.result === 'lost';
    check(ok, `the ${pageWins ? 'page' : 'native runner'} wins a race against the ${pageWins ? 'native runner' : 'page'}, verified ` +
      `(room ${ours.room} and ${theirs.room}: page ${ours.result}, verified ${ours.verified}; native ${theirs.result}, ` +
      `verified ${theirs.verified}; level ${ours.level}, ${((Date.now() - began) / 1000).toFixed(0)} s)`);
    if (!ok) {
      const notice = await page.evaluate(() => Module.swipebrawlState().objects.find((o) => o.path.endsWith('/RaceNotice'))
        ?.components.find((c) => c.type === 'Text')?.text);
      console.log(`the page says "${notice}"; the race server said: ${server.child.lines.join(' | ')}`);
    }
    if (racer.child.exitCode === null) racer.child.kill();
    const code = await racer.child.done;
    if (code !== null && code !== 0) check(false, `the native runner exited with ${code}: ${racer.child.err.trim().split('\n').pop()}`);
  }
} catch (error) {
  check(false, `the race test ran to its end (${error.message})`);
} finally {
  if (browser) await browser.close();
  pages?.close();
  for (const child of children) if (child.exitCode === null) child.kill();
  fs.rmSync(profile, { recursive: true, force: true });
}
process.exit(verdict());
