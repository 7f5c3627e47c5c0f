/*
 * Tests the binary mesh format in three stages: writing and reading back, refusing damaged bytes,
 * and loading by name through an AssetStore. TwoPartMesh gives all three the same input, a box
 * with colours and two sub-meshes. Read returns a result that holds either a mesh or an error
 * text.
 */
#include "engine/asset/AssetStore.h"
#include "engine/log/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFile.h"
#include "engine/render/RenderAssets.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The span only points into the string, so the string must outlive every use of it.
std::span<const uint8_t> Bytes(const std::string& s) { return {reinterpret_cast<const uint8_t*>(s.data()), s.size()}; }

// Gives the box one colour per vertex and splits its triangles: the first six indices, two
// triangles, become sub-mesh 0 and the rest sub-mesh 1.
std::shared_ptr<Mesh> TwoPartMesh() {
    auto mesh = MeshBuilder::Box({1, 2, 3});
    std::vector<Color> colors(mesh->Vertices().size(), Color(0.2f, 0.4f, 0.6f, 1.0f));
    mesh->SetColors(colors);
    // Taken as a copy, because the sub-meshes are rewritten below while these indices are still
    // needed.
    std::vector<uint32_t> all = mesh->Triangles(0);
    std::vector<int> first(all.begin(), all.begin() + 6), rest(all.begin() + 6, all.end());
    mesh->SetSubMeshCount(2);
    EXPECT_TRUE(mesh->SetTriangles(first, 0));
    EXPECT_TRUE(mesh->SetTriangles(rest, 1));
    return mesh;
}

TEST(MeshFile, RoundTripsEveryAttributeAndSubMesh) {
    auto mesh = TwoPartMesh();
    std::string bytes = MeshFile::Write(*mesh);
    auto read = MeshFile::Read(Bytes(bytes));
    ASSERT_TRUE(read) << read.Error();
    const Mesh& copy = *read.Value();
    EXPECT_EQ(copy.Vertices().size(), mesh->Vertices().size());
    EXPECT_EQ(copy.Normals().size(), mesh->Normals().size());
    EXPECT_EQ(copy.Uv().size(), mesh->Uv().size());
    ASSERT_EQ(copy.Colors().size(), mesh->Colors().size());
    EXPECT_FLOAT_EQ(copy.Colors()[3].b, 0.6f);
    EXPECT_FLOAT_EQ(copy.Vertices()[5].y, mesh->Vertices()[5].y);
    ASSERT_EQ(copy.SubMeshCount(), 2);
    EXPECT_EQ(copy.Triangles(0), mesh->Triangles(0));
    EXPECT_EQ(copy.Triangles(1), mesh->Triangles(1));
    EXPECT_FLOAT_EQ(copy.GetBounds().Size().y, 2.0f);
    // The same mesh gives the same bytes, so generated content is stable.
    EXPECT_EQ(MeshFile::Write(copy), bytes);
}

TEST(MeshFile, RefusesDamagedFiles) {
    const std::string good = MeshFile::Write(*TwoPartMesh());
    std::string badIndex = good;
    badIndex[badIndex.size() - 1] = '\x7f'; // last index far outside the vertices
    std::string badVersion = good;
    badVersion[4] = 9;
    // Each entry damages one thing and keeps the rest, so a refusal points to the check for that
    // part.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"magic", "NOPE" + good.substr(4)},
        {"version", badVersion},
        {"truncated", good.substr(0, good.size() / 2)},
        {"trailing", good + "x"},
        {"index", badIndex},
        {"header only", good.substr(0, 12)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        auto read = MeshFile::Read(Bytes(bytes));
        EXPECT_FALSE(read);
        EXPECT_FALSE(read.Error().empty());
    }
}

TEST(MeshFile, LoadsByNameAndLogsABrokenFile) {
    ContentFiles content({});
    content.Add("cars/Test/body.mesh", MeshFile::Write(*TwoPartMesh()));
    // Four bytes, shorter even than the twelve-byte case that Read refuses above.
    content.Add("cars/Test/broken.mesh", "OMSH");
    AssetStore store(content);
    // The loaders must be registered before the first Load. They also serve "primitives/Box",
    // which is never added to the content.
    RenderAssets::RegisterLoaders(store);
    auto mesh = store.Load<Mesh>("cars/Test/body");
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->name, "cars/Test/body");
    EXPECT_EQ(mesh->SubMeshCount(), 2);
    EXPECT_TRUE(store.Load<Mesh>("primitives/Box"));

    LogCapture log;
    EXPECT_FALSE(store.Load<Mesh>("cars/Test/broken"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "cars/Test/broken"));
}

} // namespace
