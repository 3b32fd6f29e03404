// The one translation unit that holds stb_rect_pack's implementation.
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
