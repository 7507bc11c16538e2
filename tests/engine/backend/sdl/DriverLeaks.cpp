// The window tests load the GL and audio drivers, which keep allocations until exit in libraries
// they have already unloaded, so a leak report could not even name them. Leak checking is off for
// this program only; every other test program keeps it.
extern "C" int __lsan_is_turned_off() { return 1; }
