/*
 * Draws one triangle over a tiny off-screen target and compares the pixels read back, which
 * exercises textures, materials and shaders down to OpenGL ES. ShaderOf turns text into a shader,
 * a test puts that into a Material, and Fill applies it and returns the picture. A Services object
 * has to be alive around Fill, as the graphics context goes with it.
 */
#include "engine/render/Graphics.h"

#include "engine/base/Errors.h"
#include "engine/base/Services.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "support/Folders.h"

#include <GLES3/gl3.h>
#include <gmock/gmock.h>

namespace QuillmereGames::Fernhollow::Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Pixel RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255};

// gl_VertexID alone yields the corners (-1, -1), (3, -1) and (-1, 3), so no vertex buffer is
// needed. The triangle overhangs the target, and uv runs from 0 to 1 across the part that shows.
constexpr const char* FILL_SHADER = R"(#pragma depth off
property sampler2D _MainTex;
property vec4 _Color = vec4(1, 1, 1, 1);
#pragma vertex
out vec2 uv;
void main() { uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0; gl_Position = vec4(uv * 2.0 - 1.0, 0, 1); }
#pragma fragment
in vec2 uv;
out vec4 color;
void main() { color = texture(_MainTex, uv) * _Color; }
)";

std::shared_ptr<Shader> ShaderOf(std::string_view text) {
    const Testing::TemporaryFolder folder;
    return std::make_shared<Shader>(folder.Write("fill.glsl", text));
}

Bitmap Fill(const Material& material, Multisampling multisampling = Multisampling::Off) {
    RenderTarget target(2, 2, multisampling);
    const RenderTarget::Scope scope(target);
    material.Apply();
    glDrawArrays(GL_TRIANGLES, 0, 3);
    return target.Read();
}

// A horizontal or vertical flip changes this picture, and the half-transparent blue reveals alpha
// that was lost or multiplied into the colour.
Bitmap Corners() {
    Bitmap bitmap(2, 2, RED);
    bitmap.At(1, 0) = GREEN;
    bitmap.At(0, 1) = {0, 0, 255, 128};
    return bitmap;
}

TEST(Bitmap, SurvivesPngAndRefusesWhatIsNoPicture) {
    const std::string png = Corners().EncodePng();
    EXPECT_EQ(Bitmap::Decode(png), Corners());
    for (const std::string& bad : {std::string(), std::string("<svg/>"), png.substr(0, png.size() / 2)})
        EXPECT_THROW(Bitmap::Decode(bad), FormatError);
    EXPECT_THROW(Corners().SavePng("/nonexistent/picture.png"), Error);
}

TEST(Graphics, StartsAtTheFirstDrawAndServesOneGameAfterAnother) {
    // Made before either game's Services and kept through both rounds, so the second game has to
    // draw with a material the first one already used.
    Material material(ShaderOf(FILL_SHADER));
    material.SetTexture("_MainTex", std::make_shared<Texture>(Corners()));
    for (const Multisampling multisampling : {Multisampling::Off, Multisampling::FourTimes}) {
        const Services game;
        const RenderTarget undrawn(4, 4);
        EXPECT_FALSE(Graphics::Current().HasContext());
        EXPECT_EQ(Fill(material, multisampling), Corners());
    }
}

TEST(Texture, MayBePaintedInTheMiddleOfAnotherDrawingAndChangedLater) {
    const Services game;
    Material blue(ShaderOf(FILL_SHADER));
    blue.SetColor("_Color", {0, 0, 1, 1});
    Material outer(ShaderOf(FILL_SHADER));
    // The painter calls Fill itself, so a second target becomes current and the first must be
    // restored after it. It holds blue by reference, which is declared earlier and so outlives the
    // texture.
    const auto texture = std::make_shared<Texture>(2, 2, [&] { return Fill(blue); });
    outer.SetTexture("_MainTex", texture);

    Bitmap expected(2, 2, BLUE);
    EXPECT_EQ(Fill(outer), expected);
    // Were the painter run again for the next drawing, this green pixel would be lost.
    texture->Paste(Bitmap(1, 1, GREEN), 1, 0);
    expected.At(1, 0) = GREEN;
    EXPECT_EQ(Fill(outer), expected);
}

TEST(Shader, ReportsWhereItsFileIsWrong) {
    const Services game;
    EXPECT_THAT([] { ShaderOf("\nproperty float _Speed = fast;"); }, ThrowsMessage<Error>(HasSubstr("fill.glsl:2")));
    EXPECT_THAT([] { ShaderOf("#pragma vertex\nnonsense")->Use(); }, ThrowsMessage<Error>(HasSubstr("fill")));
}

} // namespace
} // namespace QuillmereGames::Fernhollow::Engine
