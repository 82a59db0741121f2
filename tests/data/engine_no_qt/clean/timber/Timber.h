// Timber strengths: plain C++.
#pragma once
