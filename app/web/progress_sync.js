// Keeps the progress folder in the page's IndexedDB. Every write of the store
// starts a save; a save that fails or hangs (storage refused, quota full) is
// tried again until it lands, and while it has not the game shows its notice.
// Progress that was stored before but could not be read is never saved over.
Module.sbProgress = (function () {
  const folder = '/prefs';
  const stuckAfterMs = 4000;       // a save still running this long counts as failed
  const firstRetryMs = 1000;
  const longestRetryMs = 15000;
  const failuresBeforePlainWords = 3;

  const s = {
    read: false,        // the stored progress reached the folder (or there was none)
    running: false, again: false, done: 0, failures: 0,
    problem: '',        // why the last save did not land; empty once one has
    never: '',          // why this visit cannot save at all
    generation: 0, retry: null,
  };

  function plainWords(text) {
    if (Module.sbNoSaveNote) Module.sbNoSaveNote(text);
  }

  function failed(why) {
    s.failures++;
    s.problem = String(why || 'the browser did not save it');
    console.error('swipebrawl: progress not saved to the browser yet: ' + s.problem);
    if (s.failures >= failuresBeforePlainWords && !s.never)
      plainWords('This browser is not saving your progress (' + s.problem + '). The game keeps trying; ' +
                 'what you win now lasts only while this page is open.');
    clearTimeout(s.retry);
    const wait = Math.min(longestRetryMs, firstRetryMs * Math.pow(2, Math.min(s.failures - 1, 4)));
    s.retry = setTimeout(save, wait);
  }

  function landed() {
    s.done++;
    s.failures = 0;
    if (s.problem) plainWords('');
    s.problem = '';
  }

  function finish(generation, error) {
    if (generation !== s.generation) return;  // a save given up as stuck answers late
    s.running = false;
    if (error) failed(error);
    else landed();
    if (s.again) { s.again = false; save(); }
  }

  // Where the first read failed, a save may go ahead only once the browser
  // shows that it holds no progress of its own that this visit never read.
  function checkNothingUnread(then) {
    const mount = FS.lookupPath(folder).node.mount;
    IDBFS.getRemoteSet(mount, (error, remote) => {
      if (error) return then(error);
      if (Object.keys(remote.entries).length) {
        s.never = 'progress saved earlier in this browser could not be read';
        plainWords('Your saved progress could not be read, so this visit is not saved over it. ' +
                   'Reload the page to play on with it.');
        return then(s.never);
      }
      s.read = true;
      then(null);
    });
  }

  function save() {
    if (s.never) return;
    if (Module.sbTabGuard && !Module.sbTabGuard.stillOurs()) return;
    if (s.running) { s.again = true; return; }
    clearTimeout(s.retry);
    s.running = true;
    const generation = ++s.generation;
    const stuck = setTimeout(() => finish(generation, 'the browser has not finished saving for ' +
                                          stuckAfterMs / 1000 + ' s'), stuckAfterMs);
    const done = (error) => { clearTimeout(stuck); finish(generation, error); };
    const write = () => {
      try { FS.syncfs(false, done); } catch (e) { done(e); }
    };
    if (s.read) write();
    else checkNothingUnread((error) => (error ? done(error) : write()));
  }

  // Fills the folder with what the browser kept, then calls started().
  function load(started) {
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    if (typeof indexedDB === 'undefined' || !indexedDB) {
      s.never = 'this browser offers no storage to pages';
      plainWords('This browser does not let the game save progress: what you win lasts only while this page is open.');
      return started();
    }
    try {
      FS.syncfs(true, (error) => {
        if (error) {
          console.error('swipebrawl: stored progress could not be read from the browser: ' + error);
          plainWords('Your saved progress could not be read (' + error + '). This visit starts afresh; ' +
                     'it is saved only where that does not overwrite what was stored.');
        } else s.read = true;
        started();
      });
    } catch (e) {
      console.error('swipebrawl: stored progress could not be read from the browser: ' + e);
      started();
    }
  }

  // 0 while every save has landed (or is under way and not late), 1 otherwise.
  function notSafe() { return s.never || s.problem ? 1 : 0; }

  return { state: s, load, save, notSafe, why: () => s.never || s.problem };
})();
