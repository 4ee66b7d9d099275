// Writing the plant's fields from outside: every float field has a range, values outside it (and
// values that are not finite) are refused, and any value inside it, the absurd edges included,
// leaves every field a finite number while the plant runs with everything open.
#include "game/plant/plant_field_limits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tests/game/plant/plant_fixture.h"

namespace {

using game::plantFieldProblem;
using plant_test::PlantScene;

const engine::ComponentType& plantType() { return game::ReactorParametrsSqript::staticType(); }

TEST(PlantFieldLimits, EveryFloatFieldRefusesWhatIsNotAFiniteNumber) {
    int floats = 0;
    for (const engine::FieldInfo& f : plantType().fields()) {
        if (f.kind != engine::ValueKind::Float) continue;
        ++floats;
        for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                -std::numeric_limits<float>::infinity(), 3e38f, -3e38f}) {
            EXPECT_NE(plantFieldProblem(f.name, bad), "") << f.name << " = " << bad;
        }
    }
    EXPECT_GT(floats, 20) << "the plant's float fields are not where the test looks";
}

TEST(PlantFieldLimits, TheLimitsMustBeAtLeastOne) {
    struct Case {
        const char* field;
        float value;
        bool refused;
    };
    for (const Case c :
         {Case{"MaxReactorTemp", 0, true}, Case{"MaxReactorTemp", -1500, true}, Case{"MaxReactorTemp", 0.5f, true},
          Case{"MaxReactorTemp", 1, false}, Case{"MaxReactorTemp", 2500, false}, Case{"MaxPressure", 0, true},
          Case{"MaxGeneratorTemp", 0, true}, Case{"MaxGeneratorTemp", 700, false}, Case{"Money", -5, false},
          Case{"TempReactor", -1, false}, Case{"KTurbine", 1e5f, true}}) {
        EXPECT_EQ(plantFieldProblem(c.field, c.value) != "", c.refused) << c.field << " = " << c.value;
    }
    EXPECT_EQ(plantFieldProblem("MaxReactorTemp", 0), "must be between 1 and 1e+06");
}

// Every accepted edge of every float field, with the rods, the pump and the water fully open and
// the valve and the water bought: no field is ever NaN or infinite.
TEST(PlantFieldLimits, AnyAcceptedValueKeepsEveryFieldFinite) {
    for (const engine::FieldInfo& f : plantType().fields()) {
        if (f.kind != engine::ValueKind::Float) continue;
        // The edges of the field's range, found from the table itself by halving out from 0.
        std::vector<float> values = {0, 1, -1, -0.9999999f};
        for (const float sign : {1.0f, -1.0f}) {
            float v = sign * 3e38f;
            while (plantFieldProblem(f.name, v) != "" && std::fabs(v) > 1e-3f) v = v / 10;
            values.push_back(v);
        }
        for (const float value : values) {
            if (plantFieldProblem(f.name, value) != "") continue;
            SCOPED_TRACE(f.name + " = " + std::to_string(value));
            PlantScene s;
            auto& p = s.plant();
            s.object("WaterGraphObj").setActive(true);
            p.KlapanLogic = true;
            s.slider("SterjniControl").setValue(1);
            s.slider("PumpControl").setValue(1);
            s.slider("WaterSlider").setValue(1);
            f.set(p, engine::Value(value));
            for (int second = 0; second < 20; ++second) {
                for (int step = 0; step < 10; ++step) p.ParametrsShow();
                p.MoneyShow();
                p.Timer();
                p.EndSearcher();
                for (const engine::FieldInfo& g : plantType().fields()) {
                    if (g.kind != engine::ValueKind::Float) continue;
                    const float now = std::get<float>(g.get(p));
                    ASSERT_TRUE(std::isfinite(now)) << g.name << " after " << second << " s";
                }
            }
        }
    }
}

}  // namespace
