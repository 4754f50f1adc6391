#pragma once
// Shows the records' notice (a restored or an unreadable save) once, as a
// toast on the screen that is up.
void showSaveNotice();
