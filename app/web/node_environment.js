// The runner and the tests under node read the caller's environment
// (SWIPEBRAWL_CONTENT, TMPDIR, ...), as the native programs do.
Module['preRun'] = [function () {
  if (typeof process === 'object') Object.assign(ENV, process.env);
}];
