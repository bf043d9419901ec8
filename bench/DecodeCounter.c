/* Preloaded into a program to tell whether it decodes pictures: every
 * jpeg_start_decompress (reading a header does not call it) writes one line
 * to standard error, then goes on into the real library. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <unistd.h>

typedef int boolean_like;
typedef boolean_like (*start_fn)(void*);

boolean_like jpeg_start_decompress(void* cinfo)
{
    static start_fn real;
    static const char line[] = "bench: jpeg_start_decompress\n";
    if (!real) real = (start_fn)dlsym(RTLD_NEXT, "jpeg_start_decompress");
    if (write(2, line, sizeof line - 1) < 0) { /* nothing to do */ }
    return real(cinfo);
}
