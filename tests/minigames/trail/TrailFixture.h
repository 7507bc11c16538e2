/*
 * Gives tests a board whose converter, chunk builder and manager already point at one another. The
 * constructor wires them by hand, and AddDrawnChunk turns a text drawing into a chunk and hands it
 * to that same manager, so tests can query the result through env.
 */
#pragma once
// A headless App with a chunk builder, an environment manager and boards laid out by hand.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "minigames/trail/TrailComponents.h"
#include "minigames/trail/environment/EnvironmentChunk.h"
#include "minigames/trail/environment/EnvironmentChunkBuilder.h"
#include "minigames/trail/environment/EnvironmentManager.h"
#include "minigames/trail/environment/EnvironmentUnitToRealWorldConverter.h"
#include "tests/support/GameHarness.h"

namespace Brooktail::test {

class TrailFixture : public ::testing::Test {
protected:
    TrailFixture() {
        RegisterTrailComponents();
        auto* board = eng::GameObject::Create("Board");
        converter = board->AddComponent<EnvironmentUnitToRealWorldConverter>();
        builder = board->AddComponent<EnvironmentChunkBuilder>();
        builder->unitConverter = converter;
        env = board->AddComponent<EnvironmentManager>();
        env->chunkBuilder = builder;
        env->unitConverter = converter;
    }

    // A chunk drawn as rows from the top ('.' walkable, '#' blocked), lower-left cell at offset.
    EnvironmentChunk& AddDrawnChunk(Cell forward, Cell offset, const std::vector<std::string>& rowsTopDown) {
        int height = static_cast<int>(rowsTopDown.size());
        // The first row sets the width, so a drawing needs at least one row and no later row may
        // be shorter.
        int width = static_cast<int>(rowsTopDown[0].size());
        auto chunk = std::make_unique<EnvironmentChunk>(forward, Cell{width, height}, offset, converter);
        // Rows are drawn top down while j counts up from the bottom: with 3 rows, j = 0 reads
        // rowsTopDown[2] and j = 2 reads rowsTopDown[0].
        for (int j = 0; j < height; ++j)
            for (int i = 0; i < width; ++i)
                chunk->SetWalkableLocal(i, j, rowsTopDown[static_cast<size_t>(height - 1 - j)][static_cast<size_t>(i)] == '.');
        // Taken before the move, which leaves chunk empty.
        EnvironmentChunk& ref = *chunk;
        env->AppendChunk(std::move(chunk));
        return ref;
    }

    // Built before the constructor body runs, so the App exists when Board is created.
    eng::test::GameHarness h;
    EnvironmentUnitToRealWorldConverter* converter = nullptr;
    EnvironmentChunkBuilder* builder = nullptr;
    EnvironmentManager* env = nullptr;
};

}  // namespace Brooktail::test
