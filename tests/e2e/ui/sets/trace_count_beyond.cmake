# The sample project with a dispatch-trace buffer count beyond the range of
# its spin box (1..4096).
orv_replace(projects/sample.tqp [=[<CFG_LPC18_DSPLOG_CNT>128<]=] [=[<CFG_LPC18_DSPLOG_CNT>99999<]=])
