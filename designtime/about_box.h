// The About box: dialog template 100, run modally with no owner given; its OK button (or Enter,
// Escape, the close box) ends it.
#pragma once

void ShowAboutBox();
