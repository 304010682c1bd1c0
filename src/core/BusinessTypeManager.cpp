/*
 * Hands out the one slot object, which the environment keeps.
 */
#include "core/BusinessTypeManager.h"

#include "platform/Environment.h"

BusinessTypeManager& BusinessTypeManager::sharedBusinessManager()
{
    return env().shared<BusinessTypeManager>();
}
