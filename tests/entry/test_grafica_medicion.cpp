// The measurement curves of the card: at most ten samples between the first and the last
// measurement, on the straight lines between them, labelled with the age.
#include <gtest/gtest.h>

#include "comun/Graficos.h"
#include "entry/GraficaMedicion.h"

using namespace corv;
using partos::Medicion;

namespace {

const QDate kDia(2022, 3, 1);

TEST(GraficaMedicionTest, LongSpansSampleTenDaysEndingOnTheLastMeasurement) {
    struct Caso { int lapso; std::vector<int> dias; };
    const Caso casos[] = {{10, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                          {15, {0, 2, 4, 5, 7, 9, 10, 12, 14, 15}},
                          {100, {0, 12, 23, 34, 45, 56, 67, 78, 89, 100}},
                          {365, {0, 41, 82, 122, 163, 203, 244, 284, 325, 365}}};
    for (const Caso& c : casos) {
        // Born on the first measurement: the age is the offset.
        const auto puntos = partos::MuestrasMedicion(kDia, {{kDia, 100}, {kDia.addDays(c.lapso), 100.0 + c.lapso}});
        ASSERT_EQ(puntos.size(), 10u) << c.lapso;
        for (std::size_t k = 0; k < 10; ++k) {
            EXPECT_EQ(puntos[k].argumento, TextoEdad(c.dias[k])) << c.lapso << " " << k;
            EXPECT_DOUBLE_EQ(puntos[k].valor, 100 + c.dias[k]) << c.lapso << " " << k;
        }
    }
}

TEST(GraficaMedicionTest, ShortSpansSampleEveryDayOnTheLinesBetweenMeasurements) {
    const QDate nacimiento = kDia.addDays(-400);
    // 9 days: ten daily points; measured days carry their values.
    const auto puntos = partos::MuestrasMedicion(nacimiento, {{kDia, 10}, {kDia.addDays(4), 30}, {kDia.addDays(9), 20}});
    ASSERT_EQ(puntos.size(), 10u);
    const double esperado[] = {10, 15, 20, 25, 30, 28, 26, 24, 22, 20};
    for (int k = 0; k < 10; ++k) {
        EXPECT_DOUBLE_EQ(puntos[k].valor, esperado[k]) << k;
        EXPECT_EQ(puntos[k].argumento, TextoEdad(400 + k)) << k;
    }
    EXPECT_EQ(puntos[0].argumento, "1a 1m 4d");

    // One measurement; two on consecutive days.
    auto una = partos::MuestrasMedicion(nacimiento, {{kDia, 7.25}});
    ASSERT_EQ(una.size(), 1u);
    EXPECT_EQ(una[0].argumento, "1a 1m 4d");
    EXPECT_DOUBLE_EQ(una[0].valor, 7.25);
    auto dos = partos::MuestrasMedicion(nacimiento, {{kDia, 7}, {kDia.addDays(1), 9}});
    ASSERT_EQ(dos.size(), 2u);
    EXPECT_DOUBLE_EQ(dos[1].valor, 9);
    EXPECT_TRUE(partos::MuestrasMedicion(nacimiento, {}).empty());
}

TEST(GraficaMedicionTest, MeasurementsBetweenSamplesCountOnlyAroundThemAndOneDateCountsOnce) {
    // 100 days with a spike at day 5: samples at 0 and 12 bracket it; day 12 lies between
    // the spike and day 20.
    auto p = partos::MuestrasMedicion(kDia, {{kDia, 0}, {kDia.addDays(5), 50}, {kDia.addDays(20), 50},
                                             {kDia.addDays(100), 130}});
    ASSERT_EQ(p.size(), 10u);
    EXPECT_DOUBLE_EQ(p[0].valor, 0);
    EXPECT_DOUBLE_EQ(p[1].valor, 50);
    EXPECT_DOUBLE_EQ(p[9].valor, 130);

    // Two rows of one date: the later one, and no division by zero.
    auto d = partos::MuestrasMedicion(kDia, {{kDia, 10}, {kDia, 12}, {kDia.addDays(2), 16}});
    ASSERT_EQ(d.size(), 3u);
    EXPECT_DOUBLE_EQ(d[0].valor, 12);
    EXPECT_DOUBLE_EQ(d[1].valor, 14);
    auto s = partos::MuestrasMedicion(kDia, {{kDia, 10}, {kDia, 12}});
    ASSERT_EQ(s.size(), 1u);
    EXPECT_DOUBLE_EQ(s[0].valor, 12);
}

}  // namespace
