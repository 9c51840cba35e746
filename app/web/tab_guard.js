// One tab of the game at a time saves progress: a second tab would save its
// own copy over the first's. Where the browser has locks (https and
// localhost) a lock held for the page's life says who plays; elsewhere the
// playing tab keeps a heartbeat in localStorage and answers on a
// BroadcastChannel. A waiting tab starts by itself once the first one closes,
// and a tab that finds another playing (it was frozen in the background)
// stops saving.
Module.sbTabGuard = (function () {
  const name = 'swipebrawl-progress';
  const beatEveryMs = 1000;
  const staleAfterMs = 4000;
  const answerWithinMs = 600;
  const id = Math.random().toString(36).slice(2) + Date.now().toString(36);
  let ours = false, lost = false, channel = null, heard = false;
  let waiting = null;  // the start to call once this tab may play

  function readBeat() {
    try { return JSON.parse(localStorage.getItem(name) || 'null'); } catch (e) { return null; }
  }
  function writeBeat() {
    try { localStorage.setItem(name, JSON.stringify({ id, at: Date.now() })); } catch (e) { /* storage refused */ }
  }
  const someoneElse = (beat) => beat && beat.id !== id && Date.now() - beat.at < staleAfterMs;

  function post(message) { if (channel) channel.postMessage(Object.assign({ from: id }, message)); }

  function stop(why) {
    lost = true;
    ours = false;
    if (Module.sbLostTab) Module.sbLostTab(why);
  }

  function listen() {
    if (typeof BroadcastChannel === 'undefined') return;
    channel = new BroadcastChannel(name);
    channel.onmessage = (event) => {
      const m = event.data || {};
      if (m.from === id) return;
      if (m.kind === 'who' && ours) { writeBeat(); post({ kind: 'here' }); }
      if (m.kind === 'here') heard = true;
      if (m.kind === 'playing' && ours) stop('the game was opened in another tab of this browser');
      if (m.kind === 'closed' && !ours && waiting) tryToPlay();
    };
  }

  function play() {
    ours = true;
    writeBeat();
    post({ kind: 'playing' });
    setInterval(() => { if (ours) writeBeat(); }, beatEveryMs);
    addEventListener('pagehide', () => {
      if (!ours) return;
      const beat = readBeat();
      if (beat && beat.id === id) localStorage.removeItem(name);
      post({ kind: 'closed' });
    });
    const start = waiting;
    waiting = null;
    start();
  }

  // A fresh heartbeat of another tab, or an answer to "who plays?", means wait.
  function tryToPlay() {
    if (someoneElse(readBeat())) return setTimeout(tryToPlay, beatEveryMs);
    heard = false;
    post({ kind: 'who' });
    setTimeout(() => {
      if (heard || someoneElse(readBeat())) return setTimeout(tryToPlay, beatEveryMs);
      writeBeat();
      // Two tabs that looked at once: the later heartbeat wins.
      setTimeout(() => {
        const beat = readBeat();
        if (!beat || beat.id === id) play();
        else setTimeout(tryToPlay, beatEveryMs);
      }, answerWithinMs / 2);
    }, answerWithinMs);
  }

  // Calls start() once this tab may play, after showing `note` while it waits.
  function whenOurs(start, note) {
    waiting = start;
    if (navigator.locks) {
      const noteLater = setTimeout(note, 300);
      navigator.locks.request(name, () => {
        clearTimeout(noteLater);
        ours = true;
        const go = waiting;
        waiting = null;
        go();
        return new Promise(() => {});  // held while the page lives
      });
      return;
    }
    listen();
    if (someoneElse(readBeat())) note();
    tryToPlay();
  }

  // False once another tab plays: this one must not save over its progress.
  function stillOurs() {
    if (lost) return false;
    if (navigator.locks || !ours) return ours;
    const beat = readBeat();
    if (beat && beat.id !== id && Date.now() - beat.at < staleAfterMs) {
      stop('the game was opened in another tab of this browser');
      return false;
    }
    return true;
  }

  return { whenOurs, stillOurs };
})();
