#include "app/NavBakeCommand.h"

#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "app/ProgramSetup.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/scene/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRuntime.h"

namespace app {

int RunNavBakeCommand(int argc, char** argv) {
    CLI::App cli{"Bakes the navigation mesh of a scene into a file beside it."};
    std::string scene, out;
    cli.add_option("--scene", scene, "the scene to bake")->required();
    cli.add_option("--out", out, "the baked mesh file to write")->required();
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    ProgramSetup::RegisterEverything();
    eng::AppConfig config = ProgramSetup::MakeConfig(true, 1u);
    config.openStore = false;
    eng::App app(config);
    ProgramSetup::ConfigurePlatform(app, false);
    app.scenes().LoadNow(scene);
    if (eng::SceneManager::GetActiveScene().name() != scene) {
        std::fprintf(stderr, "pawvella bake-nav: scene \"%s\" cannot be loaded\n", scene.c_str());
        return 1;
    }
    eng::NavMeshSurface* surface = eng::FindObjectOfType<eng::NavMeshSurface>();
    if (!surface) {
        std::fprintf(stderr, "pawvella bake-nav: scene \"%s\" has no NavMeshSurface\n", scene.c_str());
        return 1;
    }
    std::string error;
    if (!surface->BakeTo(out, &error)) {
        std::fprintf(stderr, "pawvella bake-nav: %s: %s\n", scene.c_str(), error.c_str());
        return 1;
    }
    std::fprintf(stderr, "baked the navigation mesh of %s (%d polygons) into %s\n", scene.c_str(), surface->polygons,
                 out.c_str());
    return 0;
}

}  // namespace app
