/*
 * Instantiates the stat's members here once, matching the header's extern template declarations.
 */
#include "common/processing_pipelines/processing_pipeline_stat.h"

namespace px::processing_pipelines {

template class ProcessingPipelineStat<float>;
template class ProcessingPipelineStat<int32_t>;
template class ProcessingPipelineStat<BigDouble>;

}  // namespace px::processing_pipelines
