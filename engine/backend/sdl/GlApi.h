#pragma once
// The OpenGL functions of the window backend, for both context kinds: libepoxy resolves each one
// from the current context the first time it is called (desktop core or ES alike), so nothing is
// loaded by hand. Every file of this backend that calls GL includes this instead of a GL header.
#include <epoxy/gl.h>
