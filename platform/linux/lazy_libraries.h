/*
 * Describes each library as one list macro and one struct of function pointers made from it. A
 * list takes another macro as its argument and applies it to each name, so the same list can
 * declare the pointers here and look them up in the loader. Callers get a const struct from a
 * getter and call the library through its members, without linking against the library. The
 * pointers start as null, and a struct is handed out only after its load has succeeded, so callers
 * check the getter's result and not the single members.
 */
#pragma once
// The entry points of the audio and JPEG libraries, loaded on first use (see
// SharedLibrary). Each getter loads its libraries once per process and returns
// null, with the loader's message in `error`, when they or one of the entry
// points are missing; later calls return the same answer without retrying.
#include <QString>
#include <SDL.h>
#include <SDL_mixer.h>
#include <mpg123.h>
#include <turbojpeg.h>

namespace zt::platform::linux_impl {

// Member names are the libraries' own, so calls read as in their manuals.
#define ZT_SDL_MIXER_FUNCTIONS(X)                                                                              \
    X(SDL_GetError)                                                                                             \
    X(SDL_RWFromFile)                                                                                           \
    X(SDL_InitSubSystem)                                                                                        \
    X(SDL_QuitSubSystem)                                                                                        \
    X(Mix_Init)                                                                                                 \
    X(Mix_Quit)                                                                                                 \
    X(Mix_OpenAudio)                                                                                            \
    X(Mix_CloseAudio)                                                                                           \
    X(Mix_LoadMUSType_RW)                                                                                       \
    X(Mix_FreeMusic)                                                                                            \
    X(Mix_PlayMusic)                                                                                            \
    X(Mix_HaltMusic)                                                                                            \
    X(Mix_PauseMusic)                                                                                           \
    X(Mix_ResumeMusic)                                                                                          \
    X(Mix_PlayingMusic)                                                                                         \
    X(Mix_PausedMusic)                                                                                          \
    X(Mix_HookMusicFinished)

// The loader expands this same list to resolve the symbols, so a function added here is both
// declared and looked up.
#define ZT_MPG123_FUNCTIONS(X)                                                                                 \
    X(mpg123_init)                                                                                              \
    X(mpg123_new)                                                                                               \
    X(mpg123_delete)                                                                                            \
    X(mpg123_param)                                                                                             \
    X(mpg123_open)                                                                                              \
    X(mpg123_close)                                                                                             \
    X(mpg123_getformat)                                                                                         \
    X(mpg123_decode_frame)

// Also expanded by the loader. One name that the installed library lacks makes the whole load
// fail, so adding an entry raises what the library must provide.
#define ZT_TURBOJPEG_FUNCTIONS(X)                                                                              \
    X(tjInitCompress)                                                                                           \
    X(tjDestroy)                                                                                                \
    X(tjAlloc)                                                                                                  \
    X(tjFree)                                                                                                   \
    X(tjBufSize)                                                                                                \
    X(tjCompress2)                                                                                              \
    X(tjGetErrorStr2)

// X(tjFree) becomes a member tjFree of type pointer to ::tjFree, starting as null. The type comes
// from the library's header, so a call with wrong arguments fails to compile. decltype does not
// evaluate its operand, so naming the function here creates no link dependency.
#define ZT_DECLARE_ENTRY(name) decltype(&::name) name = nullptr;

// The loader resolves these members from its own written-out calls, because they come from two
// libraries. A name added to the list above therefore needs a matching line in loadSdlMixer, or
// its pointer stays null although the load succeeds.
struct SdlMixerApi {
    ZT_SDL_MIXER_FUNCTIONS(ZT_DECLARE_ENTRY)
};
struct Mpg123Api {
    ZT_MPG123_FUNCTIONS(ZT_DECLARE_ENTRY)
};
struct TurboJpegApi {
    ZT_TURBOJPEG_FUNCTIONS(ZT_DECLARE_ENTRY)
};

#undef ZT_DECLARE_ENTRY

// The result points into a static object, so callers may keep it and must not delete it. If both
// libraries fail to load, the error is the one from SDL.
const SdlMixerApi* sdlMixerApi(QString* error = nullptr);
// Loading resolves addresses and does not call mpg123_init.
const Mpg123Api* mpg123Api(QString* error = nullptr);
const TurboJpegApi* turboJpegApi(QString* error = nullptr);

}  // namespace zt::platform::linux_impl
