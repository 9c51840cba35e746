// The page in headless Chromium: the menu is drawn, a touch on PLAY leaves
// the menu, a swipe and taps make the fighter strike, and coins won in a
// fight are still there after a reload.
//   node page_test.mjs PAGE_FOLDER [SCREENSHOT_FOLDER]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { check, launchChromium, servePage, touchTab, verdict } from './harness.mjs';

const [pageFolder, shotFolder = os.tmpdir()] = process.argv.slice(2);

const server = await servePage(path.resolve(pageFolder));
const { origin } = server;
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'swipebrawl-chromium-'));
const browser = await launchChromium(profile);

try {
  const page = await touchTab(browser);

  // A page's state, a wait for a test on it, and a visit to the game with a query.
  const driving = (p) => {
    const waitFor = (test, seconds, ...values) =>
      p.waitForFunction(test, { timeout: seconds * 1000, polling: 100 }, ...values);
    const open = async (query) => {
      await p.goto(`${origin}/swipebrawl.html${query}`);
      await waitFor(() => typeof Module !== 'undefined' && Module.swipebrawlState && Module.swipebrawlState(), 60);
    };
    return { state: () => p.evaluate(() => Module.swipebrawlState()), waitFor, open };
  };
  const { state, waitFor, open } = driving(page);
  const tapObject = async (name) => {
    const at = await page.evaluate((n) => Module.swipebrawlScreenPoint(n), name);
    if (!at) throw new Error(`no object named ${name} on the screen`);
    await page.touchscreen.tap(at[0], at[1]);
  };

  // The menu, drawn: the title's orange and the buttons' text are on the canvas.
  await open('');
  await waitFor(() => Module.swipebrawlState().scene === 'NewMenu', 30);
  await new Promise((r) => setTimeout(r, 1500));
  // The drawing buffer is not kept after a frame, so what was drawn is read from a screenshot.
  const menuShot = await page.screenshot({ path: path.join(shotFolder, 'web-menu.png'), encoding: 'base64' });
  const colours = await page.evaluate(async (png) => {
    const img = new Image();
    img.src = `data:image/png;base64,${png}`;
    await img.decode();
    const copy = document.createElement('canvas');
    copy.width = img.width;
    copy.height = img.height;
    const g = copy.getContext('2d');
    g.drawImage(img, 0, 0);
    const px = g.getImageData(0, 0, copy.width, copy.height).data;
    let orange = 0, white = 0;
    for (let k = 0; k < px.length; k += 4) {
      if (px[k] > 200 && px[k + 1] > 110 && px[k + 1] < 190 && px[k + 2] < 90) orange++;
      if (px[k] > 230 && px[k + 1] > 230 && px[k + 2] > 230) white++;
    }
    return { orange: orange / (px.length / 4), white: white / (px.length / 4) };
  }, menuShot);
  check(colours.orange > 0.02 && colours.white > 0.002,
    `the menu is drawn on the canvas (${(colours.orange * 100).toFixed(1)}% title orange, ${(colours.white * 100).toFixed(2)}% white text)`);

  await tapObject('PlayButton');
  await waitFor(() => Module.swipebrawlState().scene !== 'NewMenu', 10).catch(() => {});
  const after = (await state()).scene;
  check(after !== 'NewMenu', `a tap on PLAY leaves the menu (now in ${after})`);

  // A fight: a swipe and taps, each seen in the fighter's chosen strike.
  await open('?scene=SS_Level1&level=0&seed=3&pref-str=tutoComplete=true');
  await waitFor(() => Module.swipebrawlState().fight.player && Module.swipebrawlState().loopTime > 2.5, 30);
  await page.evaluate(() => {
    window.strikes = new Set();
    const watch = () => {
      const kick = Module.swipebrawlState().fight.player.selectedKick;
      if (kick && kick !== 'empty') window.strikes.add(kick);
      requestAnimationFrame(watch);
    };
    watch();
  });
  const { width, height } = page.viewport();
  await page.touchscreen.touchStart(width * 0.75, height * 0.5);
  for (let k = 1; k <= 6; ++k) {
    await new Promise((r) => setTimeout(r, 30));
    await page.touchscreen.touchMove(width * (0.75 - 0.06 * k), height * 0.5);
  }
  await page.touchscreen.touchEnd();
  await new Promise((r) => setTimeout(r, 700));
  await page.touchscreen.tap(width * 0.8, height * 0.5);
  await new Promise((r) => setTimeout(r, 700));
  await page.touchscreen.tap(width * 0.2, height * 0.5);
  await new Promise((r) => setTimeout(r, 700));
  const strikes = await page.evaluate(() => [...window.strikes]);
  await page.screenshot({ path: path.join(shotFolder, 'web-fight.png') });
  check(strikes.length >= 2, `the fighter strikes on the swipe and the taps (${strikes.join(', ') || 'nothing'})`);
  const sound = await page.evaluate(() => ({ clips: Object.keys(Module.sbAudio.buffers).length, played: Module.sbAudio.played }));
  check(sound.clips > 5 && sound.played > 0, `the sounds are made and played (${sound.clips} clips, ${sound.played} started)`);

  // Hidden, the page stands still; shown again, the game goes on.
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  const loopTime = async () => (await state()).loopTime;
  await setHidden(true);
  const hiddenAt = await loopTime();
  await new Promise((r) => setTimeout(r, 600));
  const stillAt = await loopTime();
  await setHidden(false);
  await new Promise((r) => setTimeout(r, 600));
  const shownAt = await loopTime();
  check(stillAt === hiddenAt && shownAt > stillAt,
    `the game pauses while the page is hidden and goes on when it is shown (${hiddenAt.toFixed(2)}, ${stillAt.toFixed(2)}, ${shownAt.toFixed(2)} s)`);

  // Figures for tuning, not checks: the page's own time per frame, and the frames the browser shows.
  const figures = await page.evaluate(async () => {
    const frames = { count: 0 };
    const count = () => { frames.count++; if (!frames.done) requestAnimationFrame(count); };
    Module.swipebrawlTakeMeanFrameMs();
    requestAnimationFrame(count);
    await new Promise((r) => setTimeout(r, 5000));
    frames.done = true;
    return { ms: Module.swipebrawlTakeMeanFrameMs(), fps: frames.count / 5 };
  });
  console.log(`frame time in the fight: ${figures.ms.toFixed(2)} ms to step and draw a frame, ${figures.fps.toFixed(1)} frames a second shown`);

  // Coins won are kept: the bot wins a fight at a fixed step, the page
  // reloads once the store has reached IndexedDB.
  await open('?scene=SS_Level1&level=0&seed=3&autoplay&dt=0.05');
  await waitFor(() => Module.swipebrawlState().prefs.totalScore > 0, 150);
  await waitFor(() => Module.swipebrawlSavedCount() > 0 && !Module.sbProgress.state.running, 10);
  const won = (await state()).prefs.totalScore;
  await open('');
  const kept = (await state()).static.totalScore;
  check(won > 0 && kept === won, `coins won in a fight are kept after a reload (${won} won, ${kept} after the reload)`);

  // The address never touches saved progress: setting it makes a trial run on a store in memory.
  await open('?pref-int=totalScore=0');
  const trial = (await state()).static.totalScore;
  await open('');
  const afterTrial = (await state()).static.totalScore;
  check(trial === 0 && afterTrial === won, `?pref-int=totalScore=0 leaves the saved coins (${trial} in the trial, ${afterTrial} after)`);

  // Storage faults: the notice shows, the game plays on, and nothing is lost once storage returns.
  const noticeShown = () => page.evaluate(() =>
    Module.swipebrawlState().objects.some((o) => o.path.endsWith('/SaveNotice') && o.active));
  const refused = await page.evaluateOnNewDocument(() => {
    IDBFactory.prototype.open = function () {
      const request = new EventTarget();
      setTimeout(() => {
        request.error = new DOMException('IndexedDB is refused here', 'InvalidStateError');
        if (request.onerror) request.onerror.call(request, new Event('error', { cancelable: true }));
      }, 0);
      return request;
    };
  });
  await open('');
  const refusedNotice = await waitFor(() => Module.swipebrawlState().objects.some((o) => o.path.endsWith('/SaveNotice') && o.active), 20)
    .then(() => true, () => false);
  await page.removeScriptToEvaluateOnNewDocument(refused.identifier);
  await open('');
  const afterRefused = (await state()).static.totalScore;
  check(refusedNotice && afterRefused === won,
    `with IndexedDB refused the notice shows, and the stored coins are there once it is back (${afterRefused})`);

  // Chromium holds an origin to an overridden quota only when it is set before
  // the origin's first use of storage in that profile, so the full store is
  // tried in a browser context of its own, its tiny quota set before it loads.
  const full = await browser.createBrowserContext();
  const fullPage = await full.newPage();
  await fullPage.setViewport({ width: 960, height: 540, hasTouch: true, isMobile: true });
  const fullCdp = await fullPage.createCDPSession();
  await fullCdp.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: 1 });
  const { state: fullState, waitFor: fullWait, open: fullOpen } = driving(fullPage);
  const fullNoticeShown = () => Module.swipebrawlState().objects.some((o) => o.path.endsWith('/SaveNotice') && o.active);
  await fullOpen('?scene=SS_Level1&level=0&seed=3&autoplay&dt=0.05');
  await fullWait(() => Module.swipebrawlState().prefs.totalScore > 0, 150);
  const fullNotice = await fullWait(fullNoticeShown, 20).then(() => true, () => false);
  const wonAgain = (await fullState()).prefs.totalScore;
  await fullCdp.send('Storage.overrideQuotaForOrigin', { origin });
  const cleared = await fullWait(() => !Module.swipebrawlState().objects.some((o) => o.path.endsWith('/SaveNotice') && o.active), 40)
    .then(() => true, () => false);
  await fullOpen('');
  const afterFull = (await fullState()).static.totalScore;
  check(fullNotice && cleared && afterFull === wonAgain,
    `with the storage full the notice shows (${fullNotice}) until room returns (${cleared}), then the coins are saved (${wonAgain} won, ${afterFull} after a reload)`);
  await full.close();
  check(!(await noticeShown()), 'no notice once everything is saved');
  const cdp = await page.createCDPSession();

  // A phone in landscape (844x390 CSS px at 3 device pixels each, touch): the
  // autoplay fight keeps the wall clock's pace; upright it stands still.
  const phone = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };
  await page.setViewport(phone);
  await open('?autoplay&scene=SS_Level1&level=0&seed=3');
  await waitFor(() => Module.swipebrawlState().fight.player && Module.swipebrawlState().loopTime > 1, 60);
  const pace = await page.evaluate(async () => {
    let frames = 0, run = true;
    const count = () => { frames++; if (run) requestAnimationFrame(count); };
    const a = Module.swipebrawlState().loopTime, t0 = performance.now();
    requestAnimationFrame(count);
    await new Promise((r) => setTimeout(r, 10000));
    run = false;
    const wall = (performance.now() - t0) / 1000;
    return { game: Module.swipebrawlState().loopTime - a, wall, fps: frames / wall, ratio: Module.swipebrawlState().cssPixelRatio };
  });
  check(pace.game >= 9.5, `on a phone 10 s of an autoplay fight are ${pace.game.toFixed(2)} s of game time ` +
    `(${(pace.game / pace.wall).toFixed(2)} game s a wall s, ${pace.fps.toFixed(1)} frames a second at ${pace.ratio.toFixed(2)} px per CSS px)`);
  // Every button a thumb can hit, and clear of the notches and the home bar
  // (a simulated safe area of 47 CSS px at each side and 21 under).
  const buttonsInCss = (s) => s.objects.filter((o) => o.active && o.rect && o.components.some(
    (c) => c.type === 'Button' && c.enabled && c.interactable)).map((o) => ({
    name: o.path.split('/').pop(), r: o.rect.map((v) => v / s.cssPixelRatio) }));
  const describe = (list) => list.map((b) => `${b.name} ${b.r.map((v) => v.toFixed(0)).join(',')}`).join('; ');
  const hud = buttonsInCss(await state());
  check(hud.length >= 2 && hud.every((b) => b.r[2] >= 44 && b.r[3] >= 44),
    `on a phone the fight's buttons are at least 44 CSS px each way (${describe(hud)})`);
  const inset = { left: 47, bottom: 21, right: 47 };
  await page.evaluate((i) => {
    document.getElementById('safe-area').style.padding = `0px ${i.right}px ${i.bottom}px ${i.left}px`;
    dispatchEvent(new Event('resize'));
  }, inset);
  await new Promise((r) => setTimeout(r, 1000));
  const safe = buttonsInCss(await state());
  check(safe.length >= 2 && safe.every((b) => b.r[0] >= inset.left - 0.5 && b.r[1] >= inset.bottom - 0.5 &&
    b.r[0] + b.r[2] <= phone.width - inset.right + 0.5 && b.r[3] >= 44),
    `with a notch at each side and a home bar the buttons stay in the safe area (${describe(safe)})`);
  await page.evaluate(() => {
    document.getElementById('safe-area').style.padding = '';
    dispatchEvent(new Event('resize'));
  });
  const gameTime = async () => (await state()).gameTime;
  const pausedFor = async (viewport) => {
    await page.setViewport(viewport);
    await new Promise((r) => setTimeout(r, 800));
    const t = await gameTime();
    await new Promise((r) => setTimeout(r, 1500));
    return (await gameTime()) - t;
  };
  const upright = await pausedFor({ ...phone, width: phone.height, height: phone.width, isLandscape: false });
  const turnedBack = await pausedFor(phone);
  check(upright === 0 && turnedBack > 0.5, `held upright the game pauses and turned back it goes on (${upright.toFixed(2)}, ${turnedBack.toFixed(2)} game s)`);
  await page.setViewport({ width: 960, height: 540, hasTouch: true, isMobile: true });

  // Installable, and after one visit it starts without a network.
  await open('');
  const ready = await page.evaluate(() => Promise.race([navigator.serviceWorker.ready.then(() => true),
    new Promise((r) => setTimeout(() => r(false), 60000))]));
  const installability = await cdp.send('Page.getInstallabilityErrors');
  const errors = installability.installabilityErrors.map((e) => e.errorId);
  check(ready && errors.length === 0, `the page is installable, its service worker active (${errors.join(', ') || 'no errors'})`);
  await new Promise((r) => setTimeout(r, 1000));
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  await open('');
  const offlineMenu = await waitFor(() => Module.swipebrawlState().scene === 'NewMenu', 30).then(() => true, () => false);
  await open('?scene=SS_Level1&level=0&seed=3');
  const offlineFight = await waitFor(() => Module.swipebrawlState().fight.player && Module.swipebrawlState().loopTime > 1, 60)
    .then(() => true, () => false);
  await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  check(offlineMenu && offlineFight, `offline, a reload shows the menu (${offlineMenu}) and a fight starts (${offlineFight})`);

  // A second tab would save its own copy of the progress over the first's: it
  // waits with a note and starts once the first closes, with locks and without.
  let first = page;
  for (const [where, noLocks] of [['with locks', false], ['without locks (plain http)', true]]) {
    const tab = async () => {
      const p = await browser.newPage();
      if (noLocks) await p.evaluateOnNewDocument(() => { delete Navigator.prototype.locks; });
      await p.goto(`${origin}/swipebrawl.html`);
      return p;
    };
    if (noLocks) {
      await first.close();
      first = await tab();
      await first.waitForFunction(() => Module.sbRunning, { timeout: 60000, polling: 100 });
    }
    const second = await tab();
    const waits = await second.waitForFunction(() => document.getElementById('status').textContent.includes('another tab'),
      { timeout: 30000, polling: 100 }).then(() => true, () => false);
    const ranEarly = await second.evaluate(() => !!Module.sbRunning);
    await first.close();
    const startsAlone = await second.waitForFunction(() => Module.sbRunning, { timeout: 60000, polling: 100 })
      .then(() => true, () => false);
    check(waits && !ranEarly && startsAlone, `${where}, a second tab waits with a note and starts when the first closes`);
    first = second;
  }
} catch (error) {
  check(false, `the page test ran to its end (${error.message})`);
} finally {
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
process.exit(verdict());
