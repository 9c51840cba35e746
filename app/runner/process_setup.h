#pragma once

// What the process needs before the game opens any file. A file-size limit
// (ulimit -f) normally kills a process at the write that passes it, without a
// word and with that write lost; ignoring SIGXFSZ turns it into a write the
// disk refuses, which the store keeps and tries again like any other.
void prepareProcess();
