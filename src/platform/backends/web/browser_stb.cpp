// stb's font baker and PNG writer, compiled into the browser build (the desktop links Debian's
// libstb, which has them).
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
