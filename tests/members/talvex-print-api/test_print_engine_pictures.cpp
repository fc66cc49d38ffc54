// Pictures embedded in a drawing, printed through the C interface: a picture
// that decodes only in part (its data cut short or damaged, the decoder making
// up the rows it could not read) or not at all must end the job with a reason,
// never give a print file with the picture missing or partly invented. A
// JPEG with stray bytes between its segments (as some cameras write them) is
// whole and prints as the same picture without them does.
#include <cstdint>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "members/talvex-print-api/src/print_engine_exports.h"
#include "tests/members/talvex-common/clibrary.h"
#include "tests/members/talvex-print-api/src/jpegtestdata.h"

namespace {

class PrintEnginePictures : public ::testing::Test {
protected:
    CLibrary lib{TALVEX_PRINT_ENGINE_SO};
#define TALVEX_BIND(name) decltype(&name) name##_ = lib.fn<std::remove_pointer_t<decltype(&name)>>(#name)
    TALVEX_BIND(prn_gen_new);
    TALVEX_BIND(prn_gen_run_chunk);
    TALVEX_BIND(prn_gen_get_result);
    TALVEX_BIND(prn_gen_has_error);
    TALVEX_BIND(prn_gen_error_string);
    TALVEX_BIND(free_prn_gen);
    TALVEX_BIND(free_c_api_result);
    TALVEX_BIND(free_cstring);
#undef TALVEX_BIND

    struct Printed {
        bool has_error = false;
        std::string error;       // the result's error text
        std::string error_text;  // prn_gen_error_string
        std::string file;        // the print file, UUID masked
    };

    Printed print(const std::string& settings, const std::string& svg, int32_t model)
    {
        Printed p;
        PrnGenHandle* g = prn_gen_new_(settings.c_str(), svg.c_str(), model);
        EXPECT_NE(g, nullptr);
        if (!g)
            return p;
        while (prn_gen_run_chunk_(g)) {
        }
        CApiResult r = prn_gen_get_result_(g);
        p.error = r.error ? r.error : "";
        p.file = std::regex_replace(std::string(reinterpret_cast<const char*>(r.data), r.len),
            std::regex("@PJL UUID=[0-9a-f-]{36}\r\n"), "@PJL UUID=<uuid>\r\n");
        free_c_api_result_(r);
        p.has_error = prn_gen_has_error_(g);
        if (char* t = prn_gen_error_string_(g)) {
            p.error_text = t;
            free_cstring_(t);
        }
        free_prn_gen_(g);
        return p;
    }
};

// Engraving downward (the picture decoded by bands) and upward (decoded whole).
std::string engrave_settings(const char* direction)
{
    return std::string(R"({"job_name":"P","firmware_version":"1.0","copies":1,"autofocus":"off","processes":[)"
                       R"({"_of":"engrave_process","name":"E","filter":{"_of":"all_filter"},"cycles":1,)"
                       R"("resolution":300,"engrave_direction":")")
        + direction
        + R"(","dithering":"standard","operations":[],"precision_sync":false,"unidirectional":true,)"
          R"("speed":50,"power":80,"laser_type":"co2"}]})";
}

const std::string kSorvek = R"({"job_name":"S","copies":1,"autofocus":false,"engrave_resolution":300,)"
                            R"("engrave_direction":"down","vector_grid":false,"vector_speed_half":false,)"
                            R"("vector_power_comp":true,"processes":[{"_of":"engrave_process","name":"E",)"
                            R"("filter":{"_of":"all_filter"},"cycles":1,"dithering":"floyd_steinberg",)"
                            R"("operations":[],"precision_sync":false,"speed":50,"power":40}]})";

// A drawing of a picture (its file as given) beside a black square.
std::string drawing(const std::string& mime, const std::string& file)
{
    return R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="288" height="72" viewBox="0 0 288 72">)"
           R"(<image x="4" y="4" width="160" height="60" xlink:href="data:)"
        + mime + ";base64," + jpeg_test::base64_of(file) + R"("/>)"
        + R"(<rect x="200" y="10" width="40" height="40" fill="black"/></svg>)";
}

std::string picture_jpeg()
{
    const int w = 160, h = 60;
    std::vector<uint8_t> px(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                px[(size_t(y) * w + x) * 3 + c] = uint8_t((x * 255 / w) ^ (y * (3 + c)));
    return jpeg_test::encode_jpeg(px, w, h, 3, 90);
}

// Where the JPEG's coded data starts (after its start-of-scan segment).
size_t scan_data_start(const std::string& jpeg)
{
    const size_t sos = jpeg.find("\xFF\xDA");
    return sos + 2 + ((uint8_t(jpeg[sos + 2]) << 8) | uint8_t(jpeg[sos + 3]));
}

// A 40 x 20 grey PNG.
std::string picture_png()
{
    const std::string b64 = "iVBORw0KGgoAAAANSUhEUgAAACgAAAAUCAAAAADaLSBnAAAAEElEQVR4nGNgGAWjYBSQAgADNAABbnWNbAAAAABJRU5ErkJggg==";
    std::string out;
    uint32_t acc = 0;
    int bits = 0;
    for (char c : b64) {
        const auto at = std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/").find(c);
        if (at == std::string::npos)
            break;
        acc = (acc << 6) | uint32_t(at);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += char(acc >> bits);
        }
    }
    return out;
}

TEST_F(PrintEnginePictures, PictureThatDoesNotDecodeWholeEndsTheJobWithAReason)
{
    const std::string jpeg = picture_jpeg();
    const size_t coded = scan_data_start(jpeg);
    std::string damaged = jpeg;
    // A marker in the middle of the coded data: the decoder stops reading
    // the scan there and makes up the rest.
    damaged[coded + (jpeg.size() - coded) / 3] = '\xFF';
    damaged[coded + (jpeg.size() - coded) / 3 + 1] = '\xD3';
    const std::string png = picture_png();
    const struct {
        const char* what;
        std::string mime, file;
    } cases[] = {
        {"JPEG cut short in its coded data", "image/jpeg", jpeg.substr(0, coded + (jpeg.size() - coded) / 2)},
        {"JPEG cut short in its header", "image/jpeg", jpeg.substr(0, coded / 2)},
        {"JPEG without its end marker", "image/jpeg", jpeg.substr(0, jpeg.size() - 2)},
        {"JPEG damaged in its coded data", "image/jpeg", damaged},
        {"PNG cut short", "image/png", png.substr(0, png.size() - 20)},
        {"data that is no picture", "image/png", std::string(200, 'x')},
    };
    for (const auto& c : cases)
        for (const auto& [settings, model] :
            {std::pair{engrave_settings("down"), 4}, std::pair{engrave_settings("up"), 4}, std::pair{kSorvek, 18}}) {
            SCOPED_TRACE(std::string(c.what) + ", model " + std::to_string(model));
            const Printed p = print(settings, drawing(c.mime, c.file), model);
            EXPECT_TRUE(p.has_error);
            EXPECT_TRUE(p.file.empty()) << p.file.size() << " bytes";
            EXPECT_NE(p.error.find("picture"), std::string::npos) << p.error;
            EXPECT_EQ(p.error_text, p.error);
        }
}

TEST_F(PrintEnginePictures, WholePicturesPrintAndStrayBytesBetweenSegmentsAreNoFault)
{
    const std::string jpeg = picture_jpeg();
    // Bytes that belong to no segment, before the quantisation tables.
    std::string stray = jpeg;
    stray.insert(stray.find("\xFF\xDB"), std::string("\x00\x00\x00\x00", 4));
    const std::string svg_no_picture = R"(<svg xmlns="http://www.w3.org/2000/svg" width="288" height="72" viewBox="0 0 288 72">)"
                                       R"(<rect x="200" y="10" width="40" height="40" fill="black"/></svg>)";
    for (const auto& [settings, model] :
        {std::pair{engrave_settings("down"), 4}, std::pair{engrave_settings("up"), 4}, std::pair{kSorvek, 18}}) {
        SCOPED_TRACE(model);
        const Printed whole = print(settings, drawing("image/jpeg", jpeg), model);
        ASSERT_FALSE(whole.has_error) << whole.error;
        ASSERT_FALSE(whole.file.empty());
        // The picture is in the print file.
        const Printed without = print(settings, svg_no_picture, model);
        ASSERT_FALSE(without.has_error) << without.error;
        EXPECT_NE(whole.file, without.file);
        const Printed odd = print(settings, drawing("image/jpeg", stray), model);
        EXPECT_FALSE(odd.has_error) << odd.error;
        EXPECT_TRUE(odd.file == whole.file) << odd.file.size() << " bytes against " << whole.file.size();
        const Printed png = print(settings, drawing("image/png", picture_png()), model);
        EXPECT_FALSE(png.has_error) << png.error;
        EXPECT_NE(png.file, without.file);
    }
}

// Jobs printed at once, as a job queue of many connections runs them: those
// whose picture is cut short each end with the reason, and those with the
// same picture whole print the file they print alone (a picture that failed
// for one job is not what another one draws, nor the other way round).
TEST_F(PrintEnginePictures, BrokenAndWholePicturesPrintedTogether)
{
    const std::string jpeg = picture_jpeg();
    const std::string settings = engrave_settings("down");
    const std::string whole_svg = drawing("image/jpeg", jpeg);
    const std::string cut_svg = drawing("image/jpeg", jpeg.substr(0, jpeg.size() * 2 / 3));
    const Printed alone = print(settings, whole_svg, 4);
    ASSERT_FALSE(alone.has_error) << alone.error;
    constexpr int kJobs = 8;
    std::vector<Printed> got(kJobs);
    std::vector<std::thread> threads;
    for (int i = 0; i < kJobs; ++i)
        threads.emplace_back([&, i] { got[size_t(i)] = print(settings, i % 2 ? cut_svg : whole_svg, 4); });
    for (auto& t : threads)
        t.join();
    for (int i = 0; i < kJobs; ++i) {
        SCOPED_TRACE(i);
        if (i % 2) {
            EXPECT_TRUE(got[size_t(i)].has_error);
            EXPECT_TRUE(got[size_t(i)].file.empty());
        } else {
            EXPECT_FALSE(got[size_t(i)].has_error) << got[size_t(i)].error;
            EXPECT_TRUE(got[size_t(i)].file == alone.file);
        }
    }
}

} // namespace
