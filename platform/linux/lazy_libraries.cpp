#include "platform/linux/lazy_libraries.h"

#include "platform/linux/shared_library.h"

namespace zt::platform::linux_impl {
namespace {

// Stringised after expansion, so a header that maps a name onto a suffixed
// symbol (large-file variants) is looked up under the symbol's real name.
#define ZT_SYMBOL_NAME(name) ZT_SYMBOL_NAME_(name)
#define ZT_SYMBOL_NAME_(name) #name
#define ZT_RESOLVE_ENTRY(name) ok = ok && library.resolve(api.name, ZT_SYMBOL_NAME(name));

// The outcome of one load, kept for the life of the process: the library is
// process-wide anyway, and retrying a missing one on every sound or picture
// would only repeat the failure.
template <typename Api>
struct Loaded {
    Api api;
    bool ok = false;
    QString error;

    const Api* answer(QString* errorOut) const
    {
        if (!ok && errorOut)
            *errorOut = error;
        return ok ? &api : nullptr;
    }
};

Loaded<SdlMixerApi> loadSdlMixer()
{
    Loaded<SdlMixerApi> result;
    // The mixer needs SDL itself, which its own dependency brings in; SDL's
    // entry points are looked up in SDL's library.
    SharedLibrary sdl("libSDL2-2.0.so.0");
    SharedLibrary mixer("libSDL2_mixer-2.0.so.0");
    SdlMixerApi& api = result.api;
    bool ok = sdl.loaded() && mixer.loaded();
    {
        SharedLibrary& library = sdl;
        ok = ok && library.resolve(api.SDL_GetError, "SDL_GetError");
        ok = ok && library.resolve(api.SDL_RWFromFile, "SDL_RWFromFile");
        ok = ok && library.resolve(api.SDL_InitSubSystem, "SDL_InitSubSystem");
        ok = ok && library.resolve(api.SDL_QuitSubSystem, "SDL_QuitSubSystem");
    }
    {
        SharedLibrary& library = mixer;
        ZT_RESOLVE_ENTRY(Mix_Init)
        ZT_RESOLVE_ENTRY(Mix_Quit)
        ZT_RESOLVE_ENTRY(Mix_OpenAudio)
        ZT_RESOLVE_ENTRY(Mix_CloseAudio)
        ZT_RESOLVE_ENTRY(Mix_LoadMUSType_RW)
        ZT_RESOLVE_ENTRY(Mix_FreeMusic)
        ZT_RESOLVE_ENTRY(Mix_PlayMusic)
        ZT_RESOLVE_ENTRY(Mix_HaltMusic)
        ZT_RESOLVE_ENTRY(Mix_PauseMusic)
        ZT_RESOLVE_ENTRY(Mix_ResumeMusic)
        ZT_RESOLVE_ENTRY(Mix_PlayingMusic)
        ZT_RESOLVE_ENTRY(Mix_PausedMusic)
        ZT_RESOLVE_ENTRY(Mix_HookMusicFinished)
    }
    result.ok = ok;
    if (!ok)
        result.error = !sdl.error().isEmpty() ? sdl.error() : mixer.error();
    return result;
}

template <typename Api, typename Resolver>
Loaded<Api> loadOne(const char* soname, Resolver resolveAll)
{
    Loaded<Api> result;
    SharedLibrary library(soname);
    bool ok = library.loaded();
    resolveAll(library, result.api, ok);
    result.ok = ok;
    if (!ok)
        result.error = library.error();
    return result;
}

}  // namespace

const SdlMixerApi* sdlMixerApi(QString* error)
{
    static const Loaded<SdlMixerApi> loaded = loadSdlMixer();
    return loaded.answer(error);
}

const Mpg123Api* mpg123Api(QString* error)
{
    static const Loaded<Mpg123Api> loaded =
        loadOne<Mpg123Api>("libmpg123.so.0", [](SharedLibrary& library, Mpg123Api& api, bool& ok) {
            ZT_MPG123_FUNCTIONS(ZT_RESOLVE_ENTRY)
        });
    return loaded.answer(error);
}

const TurboJpegApi* turboJpegApi(QString* error)
{
    static const Loaded<TurboJpegApi> loaded =
        loadOne<TurboJpegApi>("libturbojpeg.so.0", [](SharedLibrary& library, TurboJpegApi& api, bool& ok) {
            ZT_TURBOJPEG_FUNCTIONS(ZT_RESOLVE_ENTRY)
        });
    return loaded.answer(error);
}

}  // namespace zt::platform::linux_impl
