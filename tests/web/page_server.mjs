// The page's folder served by tools/serve_page.py on a free loopback port,
// as tools/web.sh serves it.
import { spawn } from 'node:child_process';
import readline from 'node:readline';
import { fileURLToPath } from 'node:url';

const script = fileURLToPath(new URL('../../tools/serve_page.py', import.meta.url));

// Resolves once the server has said its port, with its origin and a way to stop it.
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
