/*
 * Turns a label's source string into glyphs placed in a box whose y axis points up from its bottom
 * edge. Layout strips the tags, gives each character a style and size, then passes each stretch
 * between newlines to a Paragraph, which adds script and font to the same per-character array,
 * cuts it into runs, shapes them and returns lines measured from their own left edge. Layout then
 * stacks those lines and shifts their glyphs into the box. All shaping goes through the one
 * HarfBuzz buffer the shaper owns, so a shaper can serve only one Layout call at a time.
 */
#include "engine/render/text/TextShaper.h"

#include "engine/render/text/LineBreaker.h"
#include "engine/render/text/RichTextParser.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {

namespace {

// One entry per character of the tag-free text, indexed from the start of the whole text. Layout
// sets style and size first, then Paragraph sets script and font. The style pointer is borrowed
// from the parsed runs or from a static default, so those must outlive the shaping.
struct CharInfo {
    const TextStyle* style = nullptr;
    float size = 0.0f;
    FontChoice font;
    hb_script_t script = HB_SCRIPT_COMMON;
};

struct RunGlyph {
    uint32_t glyph = 0;
    // Index into the whole text of the first character this glyph stands for. Several glyphs can
    // share a cluster, and one glyph can cover several characters.
    size_t cluster = 0;
    float advance = 0.0f;
    float xOffset = 0.0f;
    float yOffset = 0.0f;
};

struct ShapedRun {
    size_t start = 0;
    size_t end = 0;
    FontChoice font;
    float size = 0.0f;
    FriBidiLevel level = 0;
    hb_script_t script = HB_SCRIPT_COMMON;
    // In drawing order from left to right, which is how HarfBuzz returns right-to-left runs too.
    std::vector<RunGlyph> glyphs;
};

// A line before alignment: glyph x is relative to the line's left edge.
struct PendingLine {
    TextLine line;
    float lineGap = 0.0f;
    std::vector<ShapedGlyph> glyphs;
};

// The finite test comes first because std::clamp hands a NaN straight back. Infinity becomes 16 as
// well, not the maximum.
float ClampSize(float size) {
    if (!std::isfinite(size)) return 16.0f;
    return std::clamp(size, TextShaper::kMinPixelSize, TextShaper::kMaxPixelSize);
}

bool IsRealScript(hb_script_t script) {
    return script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED && script != HB_SCRIPT_UNKNOWN;
}

// Characters that belong with the one before them: marks, joiners,
// variation selectors and other invisible format characters.
bool JoinsPrevious(hb_unicode_funcs_t* unicode, char32_t c) {
    switch (hb_unicode_general_category(unicode, c)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_FORMAT: return true;
    default: break;
    }
    return (c >= 0xfe00 && c <= 0xfe0f) || (c >= 0xe0100 && c <= 0xe01ef);
}

} // namespace

// Lays out one newline-free stretch, start up to but not including end. Two index spaces meet
// here: text, chars, runs and clusters count from the start of the whole text, while logical,
// types, levels, advances and boundary count from the paragraph's start, hence the many "- start"
// terms. It holds references into Layout's locals and must not outlive that call.
class TextShaper::Paragraph {
public:
    Paragraph(TextShaper& shaper_, const FontFamily& family_, const std::u32string& text_, std::vector<CharInfo>& chars_,
              size_t start_, size_t end_, int& missing_)
        : shaper(shaper_), family(family_), text(text_), chars(chars_), start(start_), end(end_), missing(missing_),
          unicode(hb_unicode_funcs_get_default()) {}

    void LayOut(const TextSettings& settings, float baseSize, std::vector<PendingLine>& out) {
        const size_t n = end - start;
        logical.assign(text.begin() + start, text.begin() + end);
        // The order matters: Itemize compares the levels, scripts and fonts that the three steps
        // before it set, and Shape fills the advances and boundaries that line breaking reads.
        ResolveBidi();
        ResolveScripts();
        ChooseFonts();
        Itemize();
        advances.assign(n, 0.0f);
        boundary.assign(n, false);
        for (ShapedRun& run : runs) Shape(run);
        std::u32string_view view(text.data() + start, n);
        float maxWidth = settings.wrap ? settings.boxWidth : 0.0f;
        for (auto [a, b] : LineBreaker::Break(view, advances, boundary, maxWidth))
            out.push_back(MakeLine(start + a, start + b, settings, baseSize));
    }

private:
    void ResolveBidi() {
        const auto n = static_cast<FriBidiStrIndex>(logical.size());
        types.assign(logical.size(), 0);
        levels.assign(logical.size(), 0);
        // A neutral base direction lets FriBidi take the direction from the paragraph's first
        // strong character and write its choice back here.
        baseDirection = FRIBIDI_PAR_ON;
        if (n == 0) {
            baseDirection = FRIBIDI_PAR_LTR;
            return;
        }
        std::vector<FriBidiBracketType> brackets(logical.size());
        fribidi_get_bidi_types(logical.data(), n, types.data());
        fribidi_get_bracket_types(logical.data(), n, types.data(), brackets.data());
        // A zero result means failure; the paragraph then falls back to plain left-to-right order.
        if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &baseDirection, levels.data())) {
            std::fill(levels.begin(), levels.end(), 0);
            baseDirection = FRIBIDI_PAR_LTR;
        }
    }

    // Common and inherited characters take the script of the text around them.
    void ResolveScripts() {
        // The forward pass hands each neutral character the last real script before it. Neutrals
        // at the front have none yet, so the backward pass gives them the first real script after
        // them: in "12 " followed by Hebrew, the digits and the space become Hebrew. Text with no
        // real script at all becomes Latin.
        hb_script_t current = HB_SCRIPT_UNKNOWN;
        for (size_t i = start; i < end; ++i) {
            hb_script_t script = hb_unicode_script(unicode, text[i]);
            if (IsRealScript(script)) current = script;
            chars[i].script = current;
        }
        hb_script_t next = HB_SCRIPT_LATIN;
        for (size_t i = end; i-- > start;) {
            if (IsRealScript(chars[i].script)) next = chars[i].script;
            else chars[i].script = next;
        }
    }

    void ChooseFonts() {
        for (size_t i = start; i < end; ++i) {
            const TextStyle& style = *chars[i].style;
            char32_t c = text[i];
            // Staying with the previous font keeps runs long. A mark or joiner keeps it even if
            // the face lacks the glyph, since a base and its mark can only be shaped together
            // within one run; a space or digit keeps it only if the face has the glyph. A change
            // of bold or italic forces a new choice.
            if (i > start && chars[i - 1].style->bold == style.bold && chars[i - 1].style->italic == style.italic) {
                const FontChoice& previous = chars[i - 1].font;
                // Asks for the character's own script, because chars[i].script has already been
                // resolved and no longer shows which characters are neutral.
                bool common = !IsRealScript(hb_unicode_script(unicode, c));
                if (JoinsPrevious(unicode, c) || (common && previous.face && previous.face->HasGlyph(c))) {
                    chars[i].font = previous;
                    continue;
                }
            }
            chars[i].font = shaper.fonts.Choose(family, style.bold, style.italic, c);
        }
    }

    void Itemize() {
        runs.clear();
        for (size_t i = start; i < end; ++i) {
            FriBidiLevel level = levels[i - start];
            const CharInfo& c = chars[i];
            if (!runs.empty()) {
                ShapedRun& last = runs.back();
                // Colour is deliberately not compared: a colour change inside a word leaves the
                // run whole, so kerning and ligatures survive, and MakeLine looks the colour up
                // per glyph.
                if (last.level == level && last.script == c.script && last.font == c.font && last.size == c.size) {
                    last.end = i + 1;
                    continue;
                }
            }
            ShapedRun run;
            run.start = i;
            run.end = i + 1;
            run.font = c.font;
            run.size = c.size;
            run.level = level;
            run.script = c.script;
            runs.push_back(std::move(run));
        }
    }

    void Shape(ShapedRun& run) {
        if (!run.font.face) {
            missing += static_cast<int>(run.end - run.start);
            return;
        }
        hb_buffer_t* buffer = shaper.buffer;
        hb_buffer_clear_contents(buffer);
        // The whole paragraph goes in as context, so joining and reordering
        // see the characters either side of the run.
        hb_buffer_add_codepoints(buffer, logical.data(), static_cast<int>(logical.size()),
                                 static_cast<unsigned>(run.start - start), static_cast<int>(run.end - run.start));
        // Odd embedding levels run right to left, even ones left to right.
        hb_buffer_set_direction(buffer, (run.level & 1) ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer, run.script);
        // Fills in only what is still unset, here the language; the direction and script set above
        // stand.
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(run.font.face->ShapingFont(run.size), buffer, nullptr, 0);
        unsigned count = 0;
        hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
        run.glyphs.reserve(count);
        for (unsigned g = 0; g < count; ++g) {
            RunGlyph glyph;
            glyph.glyph = infos[g].codepoint;
            // HarfBuzz counts clusters from the start of the array it was given, which is the
            // paragraph: cluster 3 in a paragraph starting at 10 is character 13 of the text.
            glyph.cluster = start + infos[g].cluster;
            // Positions are read as 64ths of a pixel, so an advance of 640 becomes 10.
            glyph.advance = positions[g].x_advance / 64.0f;
            glyph.xOffset = positions[g].x_offset / 64.0f;
            glyph.yOffset = positions[g].y_offset / 64.0f;
            // Glyph 0 is the font's "not defined" glyph. It is counted but still kept, with its
            // advance.
            if (glyph.glyph == 0) ++missing;
            // Adds up, as a cluster may yield several glyphs. When "ffi" becomes one ligature, its
            // first character gets the whole advance and the other two keep 0 and no boundary
            // mark, which shows the line breaker where a cluster may not be split.
            advances[glyph.cluster - start] += glyph.advance;
            boundary[glyph.cluster - start] = true;
            run.glyphs.push_back(glyph);
        }
    }

    PendingLine MakeLine(size_t a, size_t b, const TextSettings& settings, float baseSize) {
        PendingLine pending;
        pending.line.start = a;
        pending.line.end = b;
        // The line's end index keeps its trailing spaces, but its width and glyphs stop at e, so
        // the spaces don't push centred or right-aligned text sideways.
        size_t e = b;
        while (e > a && LineBreaker::IsSpace(text[e - 1])) --e;

        // Visual order of the runs on the line, from FriBidi's reordering of
        // its characters (trailing spaces are not drawn, so left out).
        struct Segment {
            const ShapedRun* run;
            size_t from;
            size_t to;
            size_t rank;
        };
        std::vector<Segment> segments;
        if (e > a) {
            const auto off = static_cast<FriBidiStrIndex>(a - start);
            const auto len = static_cast<FriBidiStrIndex>(e - a);
            std::vector<FriBidiStrIndex> map(logical.size());
            std::iota(map.begin(), map.end(), 0);
            if (!fribidi_reorder_line(0, types.data(), len, off, baseDirection, levels.data(), nullptr, map.data()))
                std::iota(map.begin(), map.end(), 0);  // keep logical order rather than fail the line
            // FriBidi's map gives the character at each visual slot; this inverts it to give the
            // slot of each character.
            std::vector<size_t> visual(logical.size(), 0);
            for (FriBidiStrIndex k = off; k < off + len; ++k) visual[static_cast<size_t>(map[k])] = static_cast<size_t>(k);
            for (const ShapedRun& run : runs) {
                // A run may span several lines, so each line takes just its share of the glyphs
                // already shaped instead of shaping again.
                size_t from = std::max(run.start, a);
                size_t to = std::min(run.end, e);
                if (from >= to) continue;
                // The leftmost slot a segment occupies decides its place. If a fully right-to-left
                // line holds run A (characters 0 to 1) and run B (2 to 4), A takes slots 3 and 4
                // and B slots 0 to 2, so B with rank 0 is drawn before A with rank 3.
                size_t rank = static_cast<size_t>(-1);
                for (size_t i = from; i < to; ++i) rank = std::min(rank, visual[i - start]);
                segments.push_back({&run, from, to, rank});
            }
            std::sort(segments.begin(), segments.end(),
                      [](const Segment& x, const Segment& y) { return x.rank < y.rank; });
        }

        TextLine& line = pending.line;
        float pen = 0.0f;
        for (const Segment& segment : segments) {
            const ShapedRun& run = *segment.run;
            FontMetrics metrics = run.font.face->Metrics(run.size);
            line.ascent = std::max(line.ascent, metrics.ascent);
            line.descent = std::max(line.descent, metrics.descent);
            pending.lineGap = std::max(pending.lineGap, metrics.lineGap);
            for (const RunGlyph& g : run.glyphs) {
                if (g.cluster < segment.from || g.cluster >= segment.to) continue;
                const TextStyle& style = *chars[g.cluster].style;
                ShapedGlyph glyph;
                glyph.font = run.font.face;
                glyph.glyphIndex = g.glyph;
                glyph.pixelSize = run.size;
                glyph.synthesis = run.font.synthesis;
                glyph.position = {pen + g.xOffset, g.yOffset};
                glyph.advance = g.advance;
                // A ligature takes the colour of its cluster's first character.
                glyph.color = style.hasColor ? style.color : settings.color;
                glyph.cluster = g.cluster;
                pending.glyphs.push_back(glyph);
                pen += g.advance;
            }
        }
        line.width = pen;
        // With nothing to draw, the line borrows the regular primary face's metrics at the label's
        // base size, so a blank line still takes up height.
        if (segments.empty()) {
            FontChoice primary = shaper.fonts.Primary(family, false, false);
            if (primary.face) {
                FontMetrics metrics = primary.face->Metrics(baseSize);
                line.ascent = metrics.ascent;
                line.descent = metrics.descent;
                pending.lineGap = metrics.lineGap;
            }
        }
        return pending;
    }

    TextShaper& shaper;
    const FontFamily& family;
    const std::u32string& text;
    std::vector<CharInfo>& chars;
    size_t start;
    size_t end;
    // Refers to the layout's missingGlyphs, so the count runs on across paragraphs.
    int& missing;
    hb_unicode_funcs_t* unicode;

    std::vector<FriBidiChar> logical;
    std::vector<FriBidiCharType> types;
    std::vector<FriBidiLevel> levels;
    FriBidiParType baseDirection = FRIBIDI_PAR_ON;
    std::vector<ShapedRun> runs;
    std::vector<float> advances;
    std::vector<bool> boundary;
};

TextShaper::TextShaper(FontRegistry& fonts_) : fonts(fonts_), buffer(hb_buffer_create()) {}

TextShaper::~TextShaper() { hb_buffer_destroy(buffer); }

TextLayout TextShaper::Layout(std::string_view source, const TextSettings& settings) {
    TextLayout layout;
    RichText rich = settings.richText ? RichTextParser::Parse(source) : RichTextParser::Plain(source);
    // Only the text is moved out. The runs stay in rich, because chars will point at their styles.
    // Clusters and line ranges index this tag-free text, not the source.
    layout.text = std::move(rich.text);
    const std::u32string& text = layout.text;
    const FontFamily& family = fonts.Resolve(settings.font);
    const float baseSize = ClampSize(settings.fontSize);

    static const TextStyle kPlain;
    std::vector<CharInfo> chars(text.size(), CharInfo{&kPlain, baseSize, {}, HB_SCRIPT_COMMON});
    for (const StyledRun& run : rich.runs) {
        // A style size of 0 or less means the tag set none, so the label's size applies.
        float size = run.style.size > 0.0f ? ClampSize(run.style.size) : baseSize;
        for (size_t i = run.start; i < run.start + run.length; ++i) {
            chars[i].style = &run.style;
            chars[i].size = size;
        }
    }

    std::vector<PendingLine> lines;
    // The test is "<=" so that a closing newline yields one last, empty paragraph: "a\n" gives the
    // ranges 0 to 1 and 2 to 2. Empty text yields no lines at all.
    for (size_t start = 0; !text.empty() && start <= text.size();) {
        size_t end = std::min(text.find(U'\n', start), text.size());
        Paragraph(*this, family, text, chars, start, end, layout.missingGlyphs).LayOut(settings, baseSize, lines);
        start = end + 1;
    }

    // Stack the lines: spacing scales the distance between baselines.
    const float spacing = std::isfinite(settings.lineSpacing) ? settings.lineSpacing : 1.0f;
    float width = 0.0f;
    float height = 0.0f;
    std::vector<float> depth(lines.size(), 0.0f);  // baseline below the text's top
    for (size_t k = 0; k < lines.size(); ++k) {
        const TextLine& line = lines[k].line;
        width = std::max(width, line.width);
        if (k == 0) {
            depth[k] = line.ascent;
        } else {
            const PendingLine& above = lines[k - 1];
            float gap = std::max(above.lineGap, lines[k].lineGap);
            // With ascent 12, descent 4, gap 2 and spacing 1.5, the first baseline lies 12 below
            // the top, the second 12 + 18 * 1.5 = 39, and the height is 43. Spacing leaves the
            // first line where it is.
            depth[k] = depth[k - 1] + (above.line.descent + gap + line.ascent) * spacing;
        }
        if (k + 1 == lines.size()) height = depth[k] + line.descent;
    }
    layout.size = {width, height};
    layout.box = {settings.boxWidth > 0.0f ? settings.boxWidth : width,
                  settings.boxHeight > 0.0f ? settings.boxHeight : height};

    // Height above the box's bottom at which the text's top sits. For a box 100 high and text 40
    // high: 100 for top, 70 for middle, 40 for bottom.
    float top = layout.box.y;
    if (settings.vertical == VerticalAlign::Middle) top = (layout.box.y + height) * 0.5f;
    if (settings.vertical == VerticalAlign::Bottom) top = height;
    for (size_t k = 0; k < lines.size(); ++k) {
        TextLine line = lines[k].line;
        // Negative when the line is wider than the box; centred text then overhangs on both sides
        // and right-aligned text on the left.
        float slack = layout.box.x - line.width;
        line.x = settings.horizontal == HorizontalAlign::Center ? slack * 0.5f
                 : settings.horizontal == HorizontalAlign::Right ? slack
                                                                 : 0.0f;
        // Baselines land on whole pixels, while x stays fractional.
        line.baseline = std::round(top - depth[k]);
        for (ShapedGlyph& glyph : lines[k].glyphs) {
            glyph.position.x += line.x;
            glyph.position.y += line.baseline;
            glyph.line = static_cast<int>(k);
            layout.glyphs.push_back(glyph);
        }
        layout.lines.push_back(line);
    }
    return layout;
}

} // namespace engine
