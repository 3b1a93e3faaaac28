/*
 * Supplies the quiz's drawings as plain data: each function returns a new Figure, which does
 * nothing until drawFigure paints it. The points were placed to suit the circle's drawn outline,
 * while the printed degrees are separate numbers that nothing checks against them. The value of α
 * is not in the data either, so a changed label also needs a changed answer key in the screen that
 * shows the figure.
 */
#include "assets/figures.h"

namespace figures {

// One diameter is level and the other two lean about 60 degrees either way, so each of the six
// parts is near 360 / 6 = 60.
Figure circleInSixParts() {
    return DividedCircle{.centre = {81, 78},
                         .radius = 68.5,
                         .diameters = {{{13, 78}, {149, 78}}, {{47, 19}, {114, 137}}, {{114, 19}, {46, 136}}}};
}

// The diameters cross at about 85°; it is the question that says the parts are equal.
Figure circleInFourParts() {
    return DividedCircle{
        .centre = {80, 80}, .radius = 70.5, .diameters = {{{29, 32}, {131, 128}}, {{123, 24}, {36, 134}}}};
}

// α = 360 − 315 = 45
Figure restOfFullTurn() {
    constexpr QPointF o{77, 89}, a{77, 9}, b{28, 33};
    // The ends of the given arc are about 82 degrees apart, but its middle point lies below o,
    // outside that gap. drawArc therefore goes the long way round, about 278 degrees, as a mark
    // for 315 should.
    return AngleSketch{.centre = {78, 89},
                       .segments = {{o, a}, {o, b}},
                       .given = {{.arc = {{80, 81}, {77, 97}, {70, 85}}, .degrees = 315, .labelAt = {71, 105}}},
                       .asked = {.arc = {{76, 70}, {71, 66}, {66, 73}}, .alphaAt = {62, 51}}};
}

// α = 180 − 30 = 150
Figure restOfStraightAngle() {
    constexpr QPointF o{76, 88}, a{5, 88}, b{147, 88}, c{128, 33};
    // The segment from a to b runs through o, so it forms the straight angle that 30 and α share.
    return AngleSketch{.centre = o,
                       .segments = {{a, b}, {o, c}},
                       .given = {{.arc = {{89, 76}, {95, 81}, {93, 87}}, .degrees = 30, .labelAt = {107, 75}}},
                       .asked = {.arc = {{78, 83}, {74, 81}, {68, 87}}, .alphaAt = {60, 67}}};
}

// α = 2 × 75 = 150
Figure centralFromInscribed() {
    constexpr QPointF o{85, 101}, a{137, 47}, b{16, 118}, c{89, 181};
    // Both angles stand on the same arc from a to b: 75 at c on the circle, α at o, hence the
    // doubling.
    return AngleSketch{.centre = o,
                       .segments = {{o, a}, {o, b}, {c, a}, {c, b}},
                       .given = {{.arc = {{80, 171}, {85, 164}, {92, 168}}, .degrees = 75, .labelAt = {75, 150}}},
                       .asked = {.arc = {{87, 96}, {82, 93}, {76, 102}}, .alphaAt = {69, 80}}};
}

// α = 60 / 2 = 30
Figure inscribedFromCentral() {
    constexpr QPointF o{88, 100}, a{46, 36}, c{92, 178}, d{150, 136};
    return AngleSketch{.centre = {88.5, 100},
                       .segments = {{a, c}, {a, d}, {o, c}, {o, d}},
                       .given = {{.arc = {{100, 109}, {100, 114}, {90, 116}}, .degrees = 60, .labelAt = {95, 124}}},
                       .asked = {.arc = {{65, 55}, {65, 61}, {57, 64}}, .alphaAt = {64, 67}}};
}

// α = 2 × 75 − 60 = 90
Figure splitCentralAngle() {
    constexpr QPointF o{89, 104}, top{76, 25}, left{41, 160}, right{160, 107}, bottom{97, 183};
    // The angle at the top gives 2 × 75 = 150 for the whole angle at o between left and right; the
    // radius to the bottom takes 60 of it and leaves 90.
    return AngleSketch{.centre = {89.5, 103},
                       .segments = {{top, left}, {top, right}, {o, left}, {o, bottom}, {o, right}},
                       .given = {{.arc = {{83, 36}, {78, 41}, {74, 40}}, .degrees = 75, .labelAt = {78, 53}},
                                 {.arc = {{78, 120}, {83, 123}, {88, 120}}, .degrees = 60, .labelAt = {69, 135}}},
                       .asked = {.arc = {{96, 104}, {94.5, 110}, {89, 113}}, .alphaAt = {99, 112}}};
}

// α = (360 − 270) / 2 = 45
Figure inscribedFromReflex() {
    constexpr QPointF o{79, 94}, a{34, 32}, b{11, 118}, c{147, 114};
    // The given arc bulges towards c, so 270 is the reflex side; the arc that c faces has the
    // other 90.
    return AngleSketch{.centre = {79.5, 94},
                       .segments = {{o, a}, {o, b}, {a, c}, {b, c}},
                       .given = {{.arc = {{75, 85}, {83, 93}, {69, 100}}, .degrees = 270, .labelAt = {85, 97}}},
                       .asked = {.arc = {{132, 104}, {125, 110}, {127, 115}}, .alphaAt = {115, 100}}};
}

} // namespace figures
