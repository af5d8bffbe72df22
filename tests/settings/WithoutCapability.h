#pragma once
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace horavox::test {

// Takes one capability out of the calling thread's effective set for its
// lifetime, so that a test running as root meets the permission checks an
// ordinary user meets (CAP_DAC_OVERRIDE: folder modes; CAP_CHOWN: giving files
// away). The capability stays permitted, so it can be raised again. Does
// nothing for a process that does not hold it.
class WithoutCapability {
public:
    explicit WithoutCapability(int capability) : index_(capability / 32), bit_(1u << (capability % 32))
    {
        if (::syscall(SYS_capget, &header_, data_) != 0)
            return;
        dropped_ = (data_[index_].effective & bit_) != 0;
        if (!dropped_)
            return;
        data_[index_].effective &= ~bit_;
        if (::syscall(SYS_capset, &header_, data_) != 0)
            dropped_ = false;
    }
    ~WithoutCapability()
    {
        if (!dropped_)
            return;
        data_[index_].effective |= bit_;
        ::syscall(SYS_capset, &header_, data_);
    }
    WithoutCapability(const WithoutCapability&) = delete;
    WithoutCapability& operator=(const WithoutCapability&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data_[_LINUX_CAPABILITY_U32S_3]{};
    int index_;
    unsigned bit_;
    bool dropped_ = false;
};

} // namespace horavox::test
