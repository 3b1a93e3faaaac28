// The eight figures of the quiz.
#pragma once

#include "assets/figure.h"

namespace figures {

Figure circleInSixParts();
Figure circleInFourParts();
Figure restOfFullTurn();
Figure restOfStraightAngle();
Figure centralFromInscribed();
Figure inscribedFromCentral();
Figure splitCentralAngle();
Figure inscribedFromReflex();

} // namespace figures
