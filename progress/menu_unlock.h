#pragma once

// The menu flow's unlock after a won or skipped level: the next level opens
// when the one fought was the newest, up to the twentieth. The count is
// stored in every case.
void advanceMenuUnlock();
