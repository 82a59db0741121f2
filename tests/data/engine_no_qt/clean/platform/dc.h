// A device context without a toolkit.
#pragma once
