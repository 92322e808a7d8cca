/* Dev-time rasteriser for the art tools. It draws SVGs with SDL_image (the same nanosvg the game
 * uses, so what it shows is what the game shows) and text with SDL_ttf.
 *
 *   raster png   IN.svg OUT.png W H
 *   raster sheet OUT.png COLS CELL FONT ENTRY...    ENTRY: a file path, or "@Heading"
 *   raster title OUT.png W H BACKGROUND.svg TEXT...
 *          TEXT: FONT INDEX SIZE CX TOP RRGGBB OUTLINE ORRGGBB STRING  (centred on CX)
 *   raster montage OUT.png COLS SCALE IMAGE...   (PNG images side by side, scaled by SCALE)
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Draws SVG files, labels and outlined text onto ARGB surfaces in memory and saves each result as
   one PNG. main starts the libraries and passes the whole argument list to one command, which
   counts and parses it itself. A command returns 0 for success, 1 for a failure and 2 for bad
   arguments, and main turns that into a message and the exit status. The commands build on the
   small helpers at the top; canvas ends the program when it gets no surface, while load_svg
   reports the error and returns NULL. Each run handles one command and then exits. */
static SDL_Surface* canvas(int w, int h, Uint32 argb) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) { fprintf(stderr, "raster: %s\n", SDL_GetError()); exit(1); }
  SDL_FillRect(s, NULL, argb);
  return s;
}

static SDL_Surface* load_svg(const char* path, int w, int h) {
  SDL_RWops* rw = SDL_RWFromFile(path, "rb");
  if (!rw) { fprintf(stderr, "raster: cannot open %s\n", path); return NULL; }
  /* This call does not close the stream, so that is done here, before the result is checked. The
     caller owns the surface. */
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  if (!s) fprintf(stderr, "raster: cannot draw %s: %s\n", path, IMG_GetError());
  return s;
}

/* Natural size of an SVG: nanosvg draws it at its width and height attributes. */
static int natural_size(const char* path, int* w, int* h) {
  SDL_Surface* s = IMG_Load(path);
  /* On failure *w and *h keep what the caller put there; cmd_sheet relies on this for its default
     size. */
  if (!s) return 0;
  *w = s->w; *h = s->h;
  SDL_FreeSurface(s);
  return 1;
}

static void blit(SDL_Surface* src, SDL_Surface* dst, int x, int y) {
  /* Only x and y place the picture; SDL ignores the size here and clips at the edges. It also
     writes the clipped area back, which is why a local copy is used. */
  SDL_Rect r = {x, y, src->w, src->h};
  SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
  SDL_BlitSurface(src, NULL, dst, &r);
}

static SDL_Color rgb(const char* hex) {
  /* Takes six hex digits without a leading #. For "8a4f3d", shifting by 16 leaves 8a; shifting by
     8 leaves 8a4f, which the cast cuts to 4f. Alpha is always full. */
  unsigned v = (unsigned)strtoul(hex, NULL, 16);
  SDL_Color c = {(Uint8)(v >> 16), (Uint8)(v >> 8), (Uint8)v, 255};
  return c;
}

static void draw_text(SDL_Surface* dst, TTF_Font* font, const char* text, SDL_Color fg, int outline,
                      SDL_Color oc, int cx, int top) {
  /* The outline is drawn first, so the fill covers its inside. It reaches out by the outline width
     on all sides, hence the start at top - outline. With outline 3, a text 100 wide gives an
     outline 106 wide: it starts at cx - 53 and the fill at cx - 50, so both stay centred. */
  if (outline > 0) {
    TTF_SetFontOutline(font, outline);
    SDL_Surface* o = TTF_RenderUTF8_Blended(font, text, oc);
    /* The outline is a setting of the font and must be back at 0, or the fill below would be
       rendered thick too. */
    TTF_SetFontOutline(font, 0);
    if (o) { blit(o, dst, cx - o->w / 2, top - outline); SDL_FreeSurface(o); }
  }
  SDL_Surface* t = TTF_RenderUTF8_Blended(font, text, fg);
  if (t) { blit(t, dst, cx - t->w / 2, top); SDL_FreeSurface(t); }
}

static int cmd_png(int argc, char** argv) {
  /* The program name and the command count too, so four arguments make 6. */
  if (argc != 6) return 2;
  SDL_Surface* s = load_svg(argv[2], atoi(argv[4]), atoi(argv[5]));
  if (!s) return 1;
  return IMG_SavePNG(s, argv[3]) == 0 ? 0 : 1;
}

static int cmd_sheet(int argc, char** argv) {
  if (argc < 7) return 2;
  const char* out = argv[2];
  int cols = atoi(argv[3]), cell = atoi(argv[4]);
  TTF_Font* font = TTF_OpenFont(argv[5], 13);
  if (!font) { fprintf(stderr, "raster: font: %s\n", TTF_GetError()); return 1; }
  int labelH = 18, headH = 34, pad = 8;
  /* A cell takes its square, the label below it and the padding: for CELL 64 that is 72 wide and
     90 high. */
  int cw = cell + pad, ch = cell + labelH + pad;
  /* lay out first to know the height */
  int rows = 0, col = cols, y = pad;
  /* This pass only moves y and col; the drawing pass below must move them in the same way, or the
     sheet gets the wrong height. With CELL 64, 4 columns, one heading and three files, y goes from
     8 to 42 and stays there. */
  for (int i = 6; i < argc; ++i) {
    if (argv[i][0] == '@') { y += (col == 0 || col == cols ? 0 : ch) + headH; col = 0; ++rows; continue; }
    if (col == cols) { y += ch; col = 0; }
    ++col;
  }
  /* y is the top of the last row, so one more cell height is added: 42 + 90 + 8 = 140 in the
     example above. */
  int height = y + ch + pad, width = pad + cols * cw;
  SDL_Surface* sheet = canvas(width, height, 0xFFF7F1E8);
  SDL_Color dark = rgb("3b2f2a"), head = rgb("8a4f3d");
  col = cols; y = pad;
  for (int i = 6; i < argc; ++i) {
    if (argv[i][0] == '@') {
      y += (col == 0 || col == cols ? 0 : ch);
      TTF_SetFontStyle(font, TTF_STYLE_BOLD);
      SDL_Surface* t = TTF_RenderUTF8_Blended(font, argv[i] + 1, head);
      /* The labels use the same font, so bold is switched off again right after the heading. */
      TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
      if (t) { blit(t, sheet, pad, y + 10); SDL_FreeSurface(t); }
      y += headH; col = 0;
      continue;
    }
    if (col == cols) { y += ch; col = 0; }
    int x = pad + col * cw;
    SDL_Rect bg = {x, y, cell, cell};
    SDL_FillRect(sheet, &bg, 0xFFE9E1D6);
    int nw = cell, nh = cell;
    if (natural_size(argv[i], &nw, &nh)) {
      /* Fits the longer side to the cell and keeps the proportions: 128 x 64 in a cell of 64 gives
         k = 0.5 and 64 x 32. If the size is unknown, the full square is asked for. */
      double k = (double)cell / (nw > nh ? nw : nh);
      nw = (int)(nw * k); nh = (int)(nh * k);
    }
    SDL_Surface* s = load_svg(argv[i], nw, nh);
    /* A picture that cannot be drawn leaves its background square and label on the sheet, and the
       run goes on. */
    if (s) { blit(s, sheet, x + (cell - s->w) / 2, y + (cell - s->h) / 2); SDL_FreeSurface(s); }
    const char* base = strrchr(argv[i], '/');
    base = base ? base + 1 : argv[i];
    char name[128];
    /* Works on a copy because the name is cut below: "icons/cat_face.svg" becomes "cat_face". Only
       the last dot counts. */
    snprintf(name, sizeof name, "%s", base);
    char* dot = strrchr(name, '.');
    if (dot) *dot = 0;
    int tw = 0;
    TTF_SizeUTF8(font, name, &tw, NULL);
    /* Drops one byte at a time from the end until the label fits the cell, but stops at 4 bytes so
       that something is left to read. */
    while (tw > cell && strlen(name) > 4) { name[strlen(name) - 1] = 0; TTF_SizeUTF8(font, name, &tw, NULL); }
    SDL_Surface* t = TTF_RenderUTF8_Blended(font, name, dark);
    if (t) { blit(t, sheet, x + (cell - t->w) / 2, y + cell + 2); SDL_FreeSurface(t); }
    ++col;
  }
  (void)rows;
  return IMG_SavePNG(sheet, out) == 0 ? 0 : 1;
}

static int cmd_title(int argc, char** argv) {
  /* Each text takes nine arguments after the background; no text at all is allowed too. */
  if (argc < 6 || (argc - 6) % 9 != 0) return 2;
  int w = atoi(argv[3]), h = atoi(argv[4]);
  SDL_Surface* img = canvas(w, h, 0x00000000);
  SDL_Surface* bg = load_svg(argv[5], w, h);
  if (!bg) return 1;
  blit(bg, img, 0, 0);
  for (int i = 6; i + 8 < argc; i += 9) {
    /* The library wants the size before the face index, while the command line gives the index
       first, so the two are swapped here. */
    TTF_Font* font = TTF_OpenFontIndex(argv[i], atoi(argv[i + 2]), atol(argv[i + 1]));
    if (!font) { fprintf(stderr, "raster: font %s: %s\n", argv[i], TTF_GetError()); return 1; }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    draw_text(img, font, argv[i + 8], rgb(argv[i + 5]), atoi(argv[i + 6]), rgb(argv[i + 7]),
              atoi(argv[i + 3]), atoi(argv[i + 4]));
    TTF_CloseFont(font);
  }
  return IMG_SavePNG(img, argv[2]) == 0 ? 0 : 1;
}

static int cmd_montage(int argc, char** argv) {
  if (argc < 6) return 2;
  int cols = atoi(argv[3]);
  double k = atof(argv[4]);
  int n = argc - 5, cw = 0, ch = 0;
  SDL_Surface** imgs = calloc((size_t)n, sizeof *imgs);
  for (int i = 0; i < n; ++i) {
    SDL_Surface* raw = IMG_Load(argv[5 + i]);
    if (!raw) { fprintf(stderr, "raster: cannot read %s\n", argv[5 + i]); return 1; }
    int w = (int)(raw->w * k), h = (int)(raw->h * k);
    imgs[i] = canvas(w, h, 0);
    /* Copies colour and alpha unchanged into the transparent canvas. Blending here would apply the
       alpha once now and again in the final blit, which darkens soft edges. */
    SDL_SetSurfaceBlendMode(raw, SDL_BLENDMODE_NONE);
    SDL_BlitScaled(raw, NULL, imgs[i], NULL);
    SDL_FreeSurface(raw);
    /* The largest scaled width and height set one common cell size for the grid. */
    if (w > cw) cw = w;
    if (h > ch) ch = h;
  }
  /* Rounds up, so 7 images in 3 columns give (7 + 2) / 3 = 3 rows. cols is a divisor and must be
     at least 1. */
  int rows = (n + cols - 1) / cols, gap = 6;
  SDL_Surface* out = canvas(cols * (cw + gap) + gap, rows * (ch + gap) + gap, 0xFF3B2F2A);
  for (int i = 0; i < n; ++i) {
    /* Filled row by row: with 3 columns, image 4 lands in column 1 of row 1, counted from 0.
       Smaller images sit at the top left of their cell. */
    blit(imgs[i], out, gap + (i % cols) * (cw + gap), gap + (i / cols) * (ch + gap));
    SDL_FreeSurface(imgs[i]);
  }
  free(imgs);
  return IMG_SavePNG(out, argv[2]) == 0 ? 0 : 1;
}

int main(int argc, char** argv) {
  if (argc < 2) { fprintf(stderr, "usage: raster png|sheet|title ...\n"); return 2; }
  /* No SDL subsystem is started, since the surfaces live in memory and no window or display is
     needed. */
  if (SDL_Init(0) != 0 || TTF_Init() != 0) { fprintf(stderr, "raster: init failed\n"); return 1; }
  IMG_Init(IMG_INIT_PNG);
  /* Stays 2 when no command matches, so an unknown command gets the same message as wrong
     arguments. */
  int rc = 2;
  if (strcmp(argv[1], "png") == 0) rc = cmd_png(argc, argv);
  else if (strcmp(argv[1], "sheet") == 0) rc = cmd_sheet(argc, argv);
  else if (strcmp(argv[1], "title") == 0) rc = cmd_title(argc, argv);
  else if (strcmp(argv[1], "montage") == 0) rc = cmd_montage(argc, argv);
  if (rc == 2) fprintf(stderr, "raster: bad arguments for %s\n", argv[1]);
  return rc;
}
