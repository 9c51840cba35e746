// What the page tests share: the page's folder served as tools/web.sh serves
// it, headless Chromium on a profile of its own, and a tally of checks.
import { spawn } from 'node:child_process';
import readline from 'node:readline';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const script = fileURLToPath(new URL('../../tools/serve_page.py', import.meta.url));

// tools/serve_page.py on a free loopback port. Resolves once it has said its
// port, with its origin and a way to stop it.
export function servePage(folder, seconds = 20) {
  const child = spawn('python3', [script, folder, '0'], { stdio: ['ignore', 'pipe', 'pipe'] });
  const close = () => { if (child.exitCode === null) child.kill(); };
  process.on('exit', close);
  let said = '';
  child.stderr.on('data', (d) => { said = (said + d).slice(-2000); });
  return new Promise((resolve, reject) => {
    const fail = (why) => { close(); reject(new Error(`${script} ${why}`)); };
    const timer = setTimeout(() => fail(`said no port within ${seconds} s`), seconds * 1000);
    child.once('close', (code) => { clearTimeout(timer); fail(`ended (${code}) before it said its port: ${said.trim()}`); });
    readline.createInterface({ input: child.stdout }).once('line', (line) => {
      clearTimeout(timer);
      if (!/^[1-9]\d*$/.test(line)) return fail(`said "${line}" for its port`);
      resolve({ origin: `http://127.0.0.1:${line}`, close });
    });
  });
}

// Headless Chromium (CHROMIUM, else Debian's) keeping its profile in `profile`.
export function launchChromium(profile) {
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--disable-quic', '--enable-unsafe-swiftshader'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: false,
    userDataDir: profile, args });
}

// A tab of a 960x540 touch screen that prints the page's errors.
export async function touchTab(browser) {
  const page = await browser.newPage();
  page.on('pageerror', (e) => console.log(`page error: ${e.message}`));
  page.on('console', (m) => { if (m.type() === 'error') console.log(`page console: ${m.text()}`); });
  await page.setViewport({ width: 960, height: 540, hasTouch: true, isMobile: true });
  return page;
}

let failures = 0;
export function check(ok, what) {
  console.log(`${ok ? 'pass' : 'FAIL'}: ${what}`);
  if (!ok) failures++;
}
// The exit code once every check is made: 1 when any failed.
export const verdict = () => (failures ? 1 : 0);
