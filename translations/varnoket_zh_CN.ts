<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Analysis</name>
    <message>
        <location filename="../src/common/analysis.cpp" line="+93"/>
        <source>%1 (%2): n = %3</source>
        <translation>%1（%2）：n = %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Results</source>
        <translation>结果</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>selected rows</source>
        <translation>选中行</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>all rows</source>
        <translation>全部行</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>   mean = %1   SD = %2   CV = %3</source>
        <translation>   平均值 = %1   SD = %2   CV = %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>   (%1 not a number, left out)</source>
        <translation>   （%1 个非数值，已略去）</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>%1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>r² = %1   range %2   back-calc.: %3</source>
        <translation>r² = %1   范围 %2   回算：%3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>r² of the back-calculated standards = %1</source>
        <translation>回算标样的 r² = %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (%1 of %2 standards)</source>
        <translation>（%2 个标样中的 %1 个）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Working range: A %1</source>
        <translation>工作范围：A %1</translation>
    </message>
</context>
<context>
    <name>ArchiveText</name>
    <message>
        <location filename="../src/archive/archive.cpp" line="+294"/>
        <location line="+58"/>
        <source>the archive holds no data file for the result set %1</source>
        <translation>存档中没有该结果集的数据文件：%1</translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+20"/>
        <source>record %1 of its chain is missing</source>
        <translation>其链中缺少记录 %1</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>record %1 (%2) was edited</source>
        <translation>记录 %1 (%2) 已被编辑</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>record %1 (%2) is not chained to the record before it</source>
        <translation>记录 %1 (%2) 未与前一条记录链接</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>its records in the archive do not verify: %1</source>
        <translation>其在存档中的记录未通过校验：%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its data file in record %1 does not read: %2</source>
        <translation>其数据文件位于记录 %1，无法读取：%2</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 characters of data</source>
        <translation>%1 个字符的数据</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>too large to keep: %1 bytes, SHA-256 %2</source>
        <translation>过大未保存：%1 字节，SHA-256 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>data larger than any the program writes: not read</source>
        <translation>数据大于程序所写的任何数据：未读取</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>header changed</source>
        <translation>报告头已更改</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>results begin (%1)</source>
        <translation>结果开始（%1）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>results begin (%1 from %2)</source>
        <translation>结果开始（%1，来自 %2）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2, count %3%4</source>
        <translation>%1 %2，计数值 %3%4</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>T %1, I %2, D %3: %4 samples, %5</source>
        <translation>测试时长 %1，间隔 %2，延迟 %3：%4 个读数，%5</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>reopened %1 results of %2</source>
        <translation>重新打开了结果集 %2 的 %1 个结果</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 unsaved results dropped (%2)</source>
        <translation>丢弃了 %1 个未保存的结果（%2）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 unsaved results restored</source>
        <translation>恢复了 %1 个未保存的结果</translation>
    </message>
</context>
<context>
    <name>CalibrationPlotText</name>
    <message>
        <location filename="../src/curve/calibrationplot.cpp" line="+85"/>
        <source>Abs.</source>
        <translation>吸光度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conc.</source>
        <translation>浓度</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>CURVE	%1</source>
        <translation>曲线	%1</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>LINEAR THRU ZERO</source>
        <translation>过零线性</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LINEAR SQUARES</source>
        <translation>线性</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SECOND ORDER</source>
        <translation>二次</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SEGMENTED</source>
        <translation>分段</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Corr.coef =%1</source>
        <translation>相关系数 =%1</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>SLOPE INTER</source>
        <translation>斜率 截距</translation>
    </message>
</context>
<context>
    <name>FileText</name>
    <message>
        <location filename="../src/files/curvefile.cpp" line="+70"/>
        <source>not a standard-curve data file</source>
        <translation>不是标准曲线数据文件</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the plot method &quot;%1&quot; is not a whole number</source>
        <translation>绘图方法“%1”不是整数</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the fit method &quot;%1&quot; is not a whole number</source>
        <translation>拟合方法“%1”不是整数</translation>
    </message>
    <message>
        <location filename="../src/files/datafile.cpp" line="+19"/>
        <source>not a data file of this program</source>
        <translation>不是本程序的数据文件</translation>
    </message>
    <message>
        <location filename="../src/files/layout.cpp" line="+39"/>
        <source>the row counter &quot;%1&quot; is not a count</source>
        <translation>行计数“%1”不是有效的计数</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the file ends before line %1</source>
        <translation>文件在第 %1 行之前结束</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>line %1 has %2 fields instead of %3</source>
        <translation>第 %1 行有 %2 个字段，而不是 %3 个</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the file says %1 result rows but holds %2</source>
        <translation>文件声明有 %1 行结果，但只有 %2 行</translation>
    </message>
    <message>
        <location filename="../src/files/photometricfile.cpp" line="+33"/>
        <source>not a photometric data file</source>
        <translation>不是光度测试数据文件</translation>
    </message>
    <message>
        <location filename="../src/files/recoveryjournal.cpp" line="+70"/>
        <source>the journal would be larger than the %1 MB it may hold</source>
        <translation>日志将超过其允许的 %1 MB</translation>
    </message>
    <message>
        <location line="+166"/>
        <source>cannot create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>it is larger than the %1 MB a journal may hold</source>
        <translation>它超过了日志允许的 %1 MB</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>it holds no whole result</source>
        <translation>其中没有完整的结果</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a recovery journal</source>
        <translation>不是恢复日志</translation>
    </message>
    <message>
        <location filename="../src/files/timescanfile.cpp" line="+39"/>
        <source>not a time-scan data file</source>
        <translation>不是时间扫描数据文件</translation>
    </message>
</context>
<context>
    <name>ModeText</name>
    <message>
        <location filename="../src/common/mode.cpp" line="+27"/>
        <source>Std. Curve</source>
        <translation>标准曲线</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time VS Abs.</source>
        <translation>时间-吸光度</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Abs.</source>
        <translation>吸光度</translation>
    </message>
</context>
<context>
    <name>Opening</name>
    <message>
        <location filename="../src/shell/opendatafile.cpp" line="+27"/>
        <source>Open file failed</source>
        <translation>打开文件失败</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> Data Files (*.tst)</source>
        <translation> 数据文件 (*.tst)</translation>
    </message>
</context>
<context>
    <name>PlotImage</name>
    <message>
        <location filename="../src/photometric/plotimage.cpp" line="+28"/>
        <source> Image Files (*.bmp)</source>
        <translation> 图像文件 (*.bmp)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Image Files (*.bmp)</source>
        <translation>图像文件 (*.bmp)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: the image could not be encoded</source>
        <translation>%1：无法编码图像</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+10"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The image could not be saved:
%1

Choose another folder or free some space and save again.</source>
        <translation>无法保存图像：
%1

请选择另一个文件夹或释放一些空间，然后重新保存。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No image for save</source>
        <translation>无可保存的图像</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>image</source>
        <comment>what could not be printed</comment>
        <translation>图像</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Varnoket plot</source>
        <translation>Varnoket 曲线图</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Print</source>
        <translation>打印</translation>
    </message>
</context>
<context>
    <name>PrintCopies</name>
    <message>
        <location filename="../src/common/printcopies.cpp" line="+70"/>
        <source>The %1 could not be printed to the file
%2

Check that its folder exists and may be written to, then print again.</source>
        <translation>无法将%1打印到文件
%2

请检查其文件夹是否存在且可写入，然后重新打印。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The %1 could not be printed on the printer &quot;%2&quot;.

Check the printer, then print again.</source>
        <translation>无法在打印机“%2”上打印%1。

请检查打印机，然后重新打印。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Printing was cancelled: the %1 was not printed to the file
%2</source>
        <translation>打印已取消：%1未打印到文件
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Printing was cancelled: the %1 was not printed.</source>
        <translation>打印已取消：%1未打印。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printing was cancelled after %1 of %2 pages: the %3 is not complete.

The pages printed before the cancel still go to the printer &quot;%4&quot;.</source>
        <translation>打印在第 %1 页（共 %2 页）后取消：%3不完整。

取消前已打印的页面仍会发送到打印机“%4”。</translation>
    </message>
</context>
<context>
    <name>RunCheck</name>
    <message>
        <location filename="../src/kinetics/runcheck.cpp" line="+37"/>
        <source>the Abs. range -0.1 ~ 2.5</source>
        <translation>吸光度范围 -0.1 ~ 2.5</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Please input test time</source>
        <translation>请输入测试时长</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please input interval</source>
        <translation>请输入间隔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please input delay time</source>
        <translation>请输入延迟时间</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Invalid coordinates</source>
        <translation>无效坐标</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Are you kidding me?</source>
        <translation>你在开玩笑吗？</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid Parameter</source>
        <translation>无效参数</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wrong</source>
        <translation>操作有误</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Axis value invalid</source>
        <translation>坐标轴值无效</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A run can take at most %1 samples.
Make the interval longer or the test time shorter.</source>
        <translation>一次运行最多可采集 %1 个读数。
请延长间隔或缩短测试时长。</translation>
    </message>
</context>
<context>
    <name>SenderText</name>
    <message>
        <location filename="../src/archive/sender.cpp" line="+147"/>
        <source>the server %1 has the archive of an earlier version: its administrator brings it up to date with archive-server.sql</source>
        <translation>服务器 %1 上的存档属于较早的版本：由其管理员用 archive-server.sql 更新</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>the server %1 did not answer within %2 s: the connection was cut</source>
        <translation>服务器 %1 在 %2 s 内没有应答：连接已断开</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>record %1 of chain %2 (%3)</source>
        <translation>链 %2 的记录 %1 (%3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>integrity alarm: %1 is on the server with another content (as record %2 of chain %3, hash %4, %5), not as this PC holds it</source>
        <translation>完整性警报：%1 在服务器上的内容不同（作为链 %3 的记录 %2，哈希 %4，%5），与本 PC 保存的不一致</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>integrity alarm: the server holds another record (%1, %2) at the place of %3</source>
        <translation>完整性警报：服务器在 %3 的位置上存有另一条记录（%1，%2）</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is held on the server by another session&apos;s open transaction%2: tried again</source>
        <translation>%1 在服务器上被另一个会话的未结束事务占用%2：已重试</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (login %1)</source>
        <translation>（登录名 %1）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>record %1 refused by the server: %2</source>
        <translation>记录 %1 被服务器拒绝：%2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>integrity alarm: the server holds record %1 of chain %2 (%3, %4) with another hash than this PC&apos;s%5</source>
        <translation>完整性警报：服务器存有链 %2 的记录 %1（%3，%4），其哈希与本 PC 的不同%5</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>, which has no record there</source>
        <translation>，而本 PC 在该位置没有记录</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>held up on the server, %1 waiting</source>
        <translation>在服务器上受阻，%1 条待写入</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a record refused by the server, %1 waiting</source>
        <translation>服务器拒绝了一条记录，%1 条待写入</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>integrity alarm on the server, %1 waiting</source>
        <translation>服务器完整性警报，%1 条待写入</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>server not reached, %1 waiting</source>
        <translation>服务器未连接，%1 条待写入</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Archive: %1</source>
        <translation>存档：%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Archive: %1; %2</source>
        <translation>存档：%1；%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The archive file cannot be written: %1</source>
        <translation>存档文件无法写入：%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The archive server holds this PC&apos;s records up: %1</source>
        <translation>存档服务器阻滞了本 PC 的记录：%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The archive server refused a record: %1</source>
        <translation>存档服务器拒绝了一条记录：%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Integrity alarm on the archive server: %1</source>
        <translation>存档服务器完整性警报：%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The archive server is not reached: %1</source>
        <translation>无法连接存档服务器：%1</translation>
    </message>
</context>
<context>
    <name>ServerText</name>
    <message>
        <location filename="../src/archive/server.cpp" line="+154"/>
        <source>the archive server&apos;s address is not a postgresql:// address</source>
        <translation>存档服务器的地址不是 postgresql:// 地址</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the archive server&apos;s address carries a password, which the program never takes: remove it from the address (%1) and keep it in the user&apos;s ~/.pgpass, or sign in without one (peer, Kerberos)</source>
        <translation>存档服务器的地址中带有密码，而程序从不接受密码：请将其从地址中删除（%1）并保存在用户的 ~/.pgpass 中，或不用密码登录（peer、Kerberos）</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the archive server&apos;s address has the parameter &quot;%1&quot;, which the program does not take (it takes %2)</source>
        <translation>存档服务器的地址带有参数“%1”，程序不接受该参数（程序接受 %2）</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the archive server&apos;s address gives &quot;%1&quot; more than once: give it once</source>
        <translation>存档服务器的地址多次给出“%1”：请只给出一次</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the archive server&apos;s address has a value of &quot;%1&quot; with a space, quote, semicolon or backslash, which cannot be passed on</source>
        <translation>存档服务器的地址中“%1”的值含有空格、引号、分号或反斜杠，无法传递</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the archive server&apos;s address names no database: %1</source>
        <translation>存档服务器的地址未指定数据库：%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the archive server&apos;s address asks for sslmode=%1 to a server on the network, which only the lab&apos;s system settings file may ask for: %2</source>
        <translation>存档服务器的地址对网络上的服务器要求 sslmode=%1，这只能由实验室的系统设置文件指定：%2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source> (in %1)</source>
        <translation>（在 %1 中）</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Qt&apos;s PostgreSQL driver is missing (Debian package libqt6sql6-psql)</source>
        <translation>缺少 Qt 的 PostgreSQL 驱动程序（Debian 软件包 libqt6sql6-psql）</translation>
    </message>
    <message>
        <source>QPSQL</source>
        <translation type="vanished">QPSQL</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>cannot connect to the archive server %1: %2</source>
        <translation>无法连接存档服务器 %1：%2</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>the server %1 has no archive: its administrator sets it up with archive-server.sql (%2)</source>
        <translation>服务器 %1 上没有存档：由其管理员用 archive-server.sql 建立（%2）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the server %1 refused: %2 (the sign-in must be a member of varnoket_operator)</source>
        <translation>服务器 %1 拒绝：%2（登录名必须是 varnoket_operator 的成员）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the server %1 did not answer in time: %2</source>
        <translation>服务器 %1 没有及时应答：%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the connection to the server %1 failed: %2</source>
        <translation>与服务器 %1 的连接失败：%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the server %1 answered: %2</source>
        <translation>服务器 %1 应答：%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>inserted before the server recorded logins</source>
        <translation>在服务器记录登录名之前插入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>inserted by login %1</source>
        <translation>由登录名 %1 插入</translation>
    </message>
</context>
<context>
    <name>SignatureText</name>
    <message>
        <location filename="../src/sign/signature.cpp" line="+18"/>
        <source>Measured by</source>
        <translation>测定人</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reviewed by</source>
        <translation>审核人</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Approved by</source>
        <translation>批准人</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>measured by %1</source>
        <translation>%1 测定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reviewed by %1</source>
        <translation>%1 审核</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>approved by %1</source>
        <translation>%1 批准</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>These results are signed &quot;%1&quot; %2 already.</source>
        <translation>这些结果已由 %2 以“%1”签名。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Results are reviewed once they are signed &quot;%1&quot;.</source>
        <translation>结果须先以“%1”签名，才能审核。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 measured these results and may not review them.</source>
        <translation>%1 测定了这些结果，不能审核它们。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Results are approved once they are signed &quot;%1&quot;.</source>
        <translation>结果须先以“%1”签名，才能批准。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 measured these results and may not approve them.</source>
        <translation>%1 测定了这些结果，不能批准它们。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 reviewed these results; another person approves them.</source>
        <translation>%1 审核了这些结果；须由另一人批准。</translation>
    </message>
</context>
<context>
    <name>SignerText</name>
    <message>
        <location filename="../src/sign/signer.cpp" line="+62"/>
        <source>Signing is locked for %1 until %2: the password was wrong %3 times in a row.</source>
        <translation>%1 的签名功能已锁定至 %2：密码连续 %3 次错误。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The archive holds no results of this set to sign.</source>
        <translation>存档中没有该结果集可签名的结果。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Signing is not possible now: %1.</source>
        <translation>现在无法签名：%1。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The password of %1 was not accepted: nothing was signed.</source>
        <translation>%1 的密码未被接受：未签名任何内容。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Signed &quot;%1&quot; %2.</source>
        <translation>%2 已以“%1”签名。</translation>
    </message>
</context>
<context>
    <name>StandardsCheck</name>
    <message>
        <location filename="../src/curve/standardscheck.cpp" line="+24"/>
        <source>Wrong</source>
        <translation>操作有误</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please insert different samples</source>
        <translation>请放入不同的样品</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Abs. range 0~2.5A</source>
        <translation>吸光度范围 0~2.5A</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Conc. range 1~1999</source>
        <translation>浓度范围 1~1999</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Invalid Conc. parameter </source>
        <translation>无效浓度参数 </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Abs. valid range 0~2.5A</source>
        <translation>吸光度有效范围 0~2.5A</translation>
    </message>
</context>
<context>
    <name>StoreText</name>
    <message>
        <location filename="../src/archive/store.cpp" line="+103"/>
        <source>there is no archive at %1</source>
        <translation>%1 处没有存档</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>cannot create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is a folder</source>
        <translation>它是一个文件夹</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is read-only</source>
        <translation>它是只读的</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot create %1</source>
        <translation>无法创建 %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Qt&apos;s SQLite driver is missing (Debian package libqt6sql6-sqlite)</source>
        <translation>缺少 Qt 的 SQLite 驱动程序（Debian 软件包 libqt6sql6-sqlite）</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+60"/>
        <location line="+47"/>
        <source>cannot open %1</source>
        <translation>无法打开 %1</translation>
    </message>
    <message>
        <location line="-91"/>
        <location line="+22"/>
        <source>cannot read %1</source>
        <translation>无法读取 %1</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>%1 is not an archive</source>
        <translation>%1 不是存档</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 is damaged: %2</source>
        <translation>%1 已损坏：%2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>it is another program&apos;s database</source>
        <translation>它是另一个程序的数据库</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its archive_record is a %1, not a table</source>
        <translation>其 archive_record 是 %1，而不是表</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its archive_record has other columns</source>
        <translation>其 archive_record 的列不同</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+79"/>
        <location line="+153"/>
        <source>cannot write %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <location line="-220"/>
        <source>it was written by a newer version of the program</source>
        <translation>它由更新版本的程序写入</translation>
    </message>
    <message>
        <location line="+159"/>
        <source>cannot check %1</source>
        <translation>无法检查 %1</translation>
    </message>
</context>
<context>
    <name>TestReport</name>
    <message>
        <location filename="../src/shell/reportlayout.cpp" line="+78"/>
        <source>TEST REPORT</source>
        <translation>测试报告</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operator: %1</source>
        <translation>操作员：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample: %1</source>
        <translation>样品：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File: %1</source>
        <translation>文件：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Test WL.: %1</source>
        <translation>测试波长：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TestMode: %1</source>
        <translation>测试模式：%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Intercept: %1</source>
        <translation>截距：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slope: %1</source>
        <translation>斜率：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>C. Unit: %1</source>
        <translation>浓度单位：%1</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>C./Std.: %1</source>
        <translation>C./Std.: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>F./Std.: %1</source>
        <translation>F./Std.: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Test Date: %1</source>
        <translation>测试日期：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test Time: %1</source>
        <translation>测试时间：%1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Electronic signatures</source>
        <translation>电子签名</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Comment: %1</source>
        <translation>备注：%1</translation>
    </message>
    <message>
        <location line="+198"/>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <location filename="../src/shell/testreport.cpp" line="+166"/>
        <location line="+40"/>
        <location line="+19"/>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>Laying out the report…</source>
        <translation>正在排版报告…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>report</source>
        <comment>what was not printed: &quot;the report was not printed&quot;</comment>
        <translation>报告</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Printing the report: %1 pages…</source>
        <translation>正在打印报告：共 %1 页…</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No data for print</source>
        <translation>无可打印的数据</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Print image or not?</source>
        <translation>是否打印图像？</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Varnoket test report</source>
        <translation>Varnoket 测试报告</translation>
    </message>
</context>
<context>
    <name>TimePlotText</name>
    <message>
        <location filename="../src/kinetics/timeplot.cpp" line="+138"/>
        <source>ABSORBANCE vs TIME</source>
        <translation>吸光度-时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sec.</source>
        <translation>秒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abs</source>
        <translation>吸光度</translation>
    </message>
</context>
<context>
    <name>WriterText</name>
    <message>
        <location filename="../src/archive/writer.cpp" line="+91"/>
        <source>cannot rename %1</source>
        <translation>无法重命名 %1</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>file damaged, %1 not kept</source>
        <translation>文件已损坏，%1 条未保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 waiting</source>
        <comment>records not yet in the archive</comment>
        <translation>%1 条待写入</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Archive: %1</source>
        <translation>存档：%1</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>%1; it cannot be set aside: %2</source>
        <translation>%1；它无法移到一旁：%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The results archive %1 cannot be used: %2.
It cannot be set aside either (%3), so the records of this session wait in memory and are lost when the program ends. Tell the lab administrator.</source>
        <translation>无法使用结果存档 %1：%2。
它也无法移到一旁（%3），因此本次会话的记录在内存中等待，程序结束时将丢失。请告知实验室管理员。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The results archive %1 was damaged (%2).
It is kept as %3, and a new archive was begun in its place. Tell the lab administrator.</source>
        <translation>结果存档 %1 已损坏（%2）。
它已另存为 %3，并已新建一个存档代替它。请告知实验室管理员。</translation>
    </message>
</context>
<context>
    <name>varnoket::Calibrator</name>
    <message>
        <location filename="../src/shell/calibrator.cpp" line="+18"/>
        <source>Insert occluder into cell holder, and then set 0%T by pressing 0%T button</source>
        <translation>请将挡光块放入比色皿架，然后按 0%T 按钮设置 0%T</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Adjust 0A failed,please try again</source>
        <translation>0A 调整失败，请重试</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adjust 0T failed, please try again</source>
        <translation>0T 调整失败，请重试</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sucessful!<byte value="xd"/>
%1</source>
        <extracomment>%1 is the next instruction: put the occluder in and set 0%T</extracomment>
        <translation>成功！<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Successful!<byte value="xd"/>
Please insert the reference-sample, and press the 0A button</source>
        <translation>成功！<byte value="xd"/>
请放入参比样品，然后按 0A 按钮</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Wrong</source>
        <translation>操作有误</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Test</source>
        <translation>测试</translation>
    </message>
</context>
<context>
    <name>varnoket::EntryField</name>
    <message>
        <location filename="../src/common/entryfield.cpp" line="+84"/>
        <source>Only digits can be entered here.</source>
        <translation>此处只能输入数字。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only digits and one decimal point can be entered here.</source>
        <translation>此处只能输入数字和一个小数点。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only digits, minus signs and one decimal point can be entered here.</source>
        <translation>此处只能输入数字、负号和一个小数点。</translation>
    </message>
</context>
<context>
    <name>varnoket::Form11</name>
    <message>
        <location filename="../src/curve/plotview.cpp" line="+54"/>
        <source>Calibration plot</source>
        <translation>校准曲线图</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
</context>
<context>
    <name>varnoket::Form14</name>
    <message>
        <location filename="../src/kinetics/form14.cpp" line="+36"/>
        <source>Countdown</source>
        <translation>倒计时</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Samples skipped: the program was held up at their time, so no reading of that time exists. The grid&apos;s times show where.</source>
        <translation>跳过的读数：程序在其时刻被延误，因此没有该时刻的读数。表格中的时间显示跳过的位置。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save image</source>
        <translation>保存图像</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>保存图象</source>
        <comment>tool tip: save image</comment>
        <translation>保存图像</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print image</source>
        <translation>打印图像</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>打印图象</source>
        <comment>tool tip: print image</comment>
        <translation>打印图像</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Return</source>
        <translation>返回</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1, empty for the whole run</source>
        <translation>%1，留空则为整个运行</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>From</source>
        <translation>从</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rate fit from (s)</source>
        <translation>速率拟合起点 (s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To</source>
        <translation>到</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rate fit to (s)</source>
        <translation>速率拟合终点 (s)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kinetic rate</source>
        <translation>动力学速率</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>%1 skipped</source>
        <translation>跳过 %1 个</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1: recorded as %2</source>
        <translation>%1：记为 %2</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>%1 left out</source>
        <translation>略去 %1 个</translation>
    </message>
</context>
<context>
    <name>varnoket::Form21</name>
    <message>
        <location filename="../src/kinetics/form21.cpp" line="+15"/>
        <source>Absorbance against time</source>
        <translation>吸光度-时间曲线</translation>
    </message>
</context>
<context>
    <name>varnoket::Form4</name>
    <message>
        <location filename="../src/link/form4.cpp" line="+43"/>
        <source>No Ports for using,please check and try later...</source>
        <translation>没有可用的端口，请检查后稍后再试...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wrong</source>
        <translation>操作有误</translation>
    </message>
</context>
<context>
    <name>varnoket::Form9</name>
    <message>
        <location filename="../src/curve/plotview.cpp" line="-24"/>
        <source>  Linear     thru zero</source>
        <translation>  过零线性</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linear  square</source>
        <translation>线性</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second  Order</source>
        <translation>二次</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segmented</source>
        <translation>分段</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slope Intercept</source>
        <translation>斜率 截距</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Return/ Test</source>
        <translation>返回/ 测试</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save image</source>
        <translation>保存图像</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>保存图象</source>
        <comment>tool tip: save image</comment>
        <translation>保存图像</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print image</source>
        <translation>打印图像</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>打印图象</source>
        <comment>tool tip: print image</comment>
        <translation>打印图像</translation>
    </message>
</context>
<context>
    <name>varnoket::HelpWindow</name>
    <message>
        <location filename="../src/help/guide.cpp" line="+36"/>
        <source>Contents</source>
        <translation>目录</translation>
    </message>
    <message>
        <location filename="../src/help/helpwindow.cpp" line="+112"/>
        <source>Varnoket: Operator&apos;s guide</source>
        <translation>Varnoket：操作指南</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Back</source>
        <translation>后退(&amp;B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Forward</source>
        <translation>前进(&amp;F)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Contents</source>
        <translation>目录(&amp;C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Search:</source>
        <translation>搜索(&amp;S)：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Words to find (Ctrl+F)</source>
        <translation>要查找的词语 (Ctrl+F)</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+228"/>
        <source>Pages</source>
        <translation>页面</translation>
    </message>
    <message>
        <location line="-226"/>
        <source>Guide page</source>
        <translation>指南页面</translation>
    </message>
    <message>
        <location line="+57"/>
        <source># The operator&apos;s guide is not installed

It belongs in `/usr/share/doc/varnoket/guide/`, or in `docs/guide/` of the program&apos;s build. Ask the lab administrator to install the `varnoket` package again.</source>
        <translation># 操作指南未安装

它应位于 `/usr/share/doc/varnoket/guide/`，或程序构建目录的 `docs/guide/` 中。请实验室管理员重新安装 `varnoket` 软件包。</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Varnoket: Operator&apos;s guide: %1</source>
        <translation>Varnoket：操作指南：%1</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Pages with the words searched for, %1 found</source>
        <translation>包含所搜索词语的页面，找到 %1 个</translation>
    </message>
</context>
<context>
    <name>varnoket::HistoryModel</name>
    <message>
        <location filename="../src/history/historymodel.cpp" line="+11"/>
        <source>result</source>
        <translation>结果</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>result set</source>
        <translation>结果集</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>curve</source>
        <translation>曲线</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>time scan run</source>
        <translation>时间扫描运行</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>file</source>
        <translation>文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>discard</source>
        <translation>丢弃</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>signature</source>
        <translation>签名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>signing refused</source>
        <translation>签名被拒</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Operator</source>
        <translation>操作员</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample</source>
        <translation>样品</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Details</source>
        <translation>说明</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wavelength</source>
        <translation>波长</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Station</source>
        <translation>工作站</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Signed</source>
        <translation>签名</translation>
    </message>
</context>
<context>
    <name>varnoket::HistoryWindow</name>
    <message>
        <location filename="../src/history/historywindow.cpp" line="+40"/>
        <source>History</source>
        <translation>历史</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+9"/>
        <source>Any</source>
        <translation>全部</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not signed</source>
        <translation>未签名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measured</source>
        <translation>已测定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reviewed</source>
        <translation>已审核</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Approved</source>
        <translation>已批准</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Time: %1 (UTC %2)</source>
        <translation>时间：%1（UTC %2）</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Dates from</source>
        <translation>日期从(&amp;D)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dates from</source>
        <translation>日期从</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First date</source>
        <translation>第一天</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last date</source>
        <translation>最后一天</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Operator</source>
        <translation>操作员</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample</source>
        <translation>样品</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Station</source>
        <translation>工作站</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>any part of a record</source>
        <translation>记录的任意部分</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Signed</source>
        <translation>签名</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Search</source>
        <translation>搜索(&amp;S)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;lear filters</source>
        <translation>清除筛选(&amp;L)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clear filters</source>
        <translation>清除筛选</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Mode:</source>
        <translation>模式(&amp;M)：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Operator:</source>
        <translation>操作员(&amp;O)：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sam&amp;ple:</source>
        <translation>样品(&amp;P)：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Text:</source>
        <translation>文本(&amp;T)：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>St&amp;ation:</source>
        <translation>工作站(&amp;A)：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>S&amp;igned:</source>
        <translation>签名(&amp;I)：</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Records</source>
        <translation>记录</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Record details</source>
        <translation>记录详情</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Export CSV...</source>
        <translation>导出 CSV(&amp;E)...</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+200"/>
        <source>Export CSV</source>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <location line="-199"/>
        <source>&amp;Reopen</source>
        <translation>重新打开(&amp;R)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reopen</source>
        <translation>重新打开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Si&amp;gn...</source>
        <translation>签名(&amp;G)...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sign</source>
        <translation>签名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign the selected record&apos;s result set with your own account</source>
        <translation>用您自己的帐户为所选记录的结果集签名</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put the results of the selected record&apos;s result set back into their window</source>
        <translation>将所选记录所属结果集的结果放回其窗口</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Searching…</source>
        <translation>正在搜索…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No records yet: the archive %1 is not there.</source>
        <translation>尚无记录：存档 %1 不存在。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The archive cannot be read: %1</source>
        <translation>无法读取存档：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No record matches.</source>
        <translation>没有符合的记录。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Every station&apos;s records, on the lab&apos;s server %1.</source>
        <translation>所有工作站的记录，位于实验室的服务器 %1。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The lab&apos;s server was not reached: %1. Shown: this PC&apos;s archive only.</source>
        <translation>无法连接实验室的服务器：%1。仅显示本 PC 的存档。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This PC&apos;s records waiting for the server: %1 (%2).</source>
        <translation>本 PC 等待发送到服务器的记录：%1（%2）。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 %2 listed%3</source>
        <translation>已列出 %1 %2%3</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+94"/>
        <source>record</source>
        <translation>条记录</translation>
    </message>
    <message>
        <location line="-94"/>
        <location line="+94"/>
        <source>records</source>
        <translation>条记录</translation>
    </message>
    <message>
        <location line="-93"/>
        <source>, more below</source>
        <translation>，下方还有更多</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Results of %1, sample &quot;%2&quot;, operator &quot;%3&quot;, %4 (result set %5)</source>
        <translation>%1 的结果，样品“%2”，操作员“%3”，%4（结果集 %5）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no mode</source>
        <translation>无模式</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No record matches the filters: there is nothing to export.</source>
        <translation>没有符合筛选条件的记录：没有可导出的内容。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Exporting…</source>
        <translation>正在导出…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The records could not be exported to %1:
%2</source>
        <translation>无法将记录导出到 %1：
%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 %2 exported to %3</source>
        <translation>已将 %1 %2导出到 %3</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Reading the result set…</source>
        <translation>正在读取结果集…</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>These results cannot be reopened: %1.</source>
        <translation>无法重新打开这些结果：%1。</translation>
    </message>
</context>
<context>
    <name>varnoket::HistoryWorker</name>
    <message>
        <location filename="../src/history/historyreader.cpp" line="+169"/>
        <source>the archive has not been read</source>
        <translation>存档尚未读取</translation>
    </message>
</context>
<context>
    <name>varnoket::MainPanel</name>
    <message>
        <location filename="../src/common/mainpanel.cpp" line="+118"/>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Operator:</source>
        <translation>操作员：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date:</source>
        <translation>日期：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sample:</source>
        <translation>样品：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File:</source>
        <translation>文件：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Test WL.:</source>
        <translation>测试波长：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TestMode:</source>
        <translation>测试模式：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>C. Unit:</source>
        <translation>浓度单位：</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/kinetics/frmtimefm5.cpp" line="+148"/>
        <location filename="../src/photometric/frmabsfm1.cpp" line="+109"/>
        <source>C./Std.:</source>
        <translation>C./Std.:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/kinetics/frmtimefm5.cpp" line="+1"/>
        <location filename="../src/photometric/frmabsfm1.cpp" line="+1"/>
        <source>F./Std.:</source>
        <translation>F./Std.:</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+3"/>
        <source>WL.</source>
        <translation>波长</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>Abs.</source>
        <translation>吸光度</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <location line="+82"/>
        <source>Trans.</source>
        <translation>透射比</translation>
    </message>
    <message>
        <location line="-81"/>
        <location line="+81"/>
        <source>Conc.</source>
        <translation>浓度</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>0A / &amp;100%T</source>
        <translation>0A / &amp;100%T</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;0%T</source>
        <translation>&amp;0%T</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;App.</source>
        <translation>应用(&amp;A)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <location filename="../src/curve/frmconcfm2.cpp" line="+174"/>
        <source>Intercept:</source>
        <translation>截距：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slope:</source>
        <translation>斜率：</translation>
    </message>
</context>
<context>
    <name>varnoket::MeasurementWindow</name>
    <message>
        <location filename="../src/photometric/measurementwindow.cpp" line="+33"/>
        <source>Results</source>
        <translation>结果</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Save data or not?</source>
        <translation>是否保存数据？</translation>
    </message>
    <message>
        <location line="+76"/>
        <location line="+23"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The results could not be saved:
%1

They are still here; choose another folder or free some space and save again.</source>
        <translation>无法保存结果：
%1

结果仍在此处；请选择另一个文件夹或释放一些空间，然后重新保存。</translation>
    </message>
    <message>
        <location filename="../src/photometric/measurementwindow.h" line="+139"/>
        <source>Data Files (*.tst)</source>
        <translation>数据文件 (*.tst)</translation>
    </message>
</context>
<context>
    <name>varnoket::ReplicateStatsLine</name>
    <message>
        <location filename="../src/common/replicatestatsline.cpp" line="+17"/>
        <source>Replicate statistics</source>
        <translation>平行测定统计</translation>
    </message>
</context>
<context>
    <name>varnoket::ResultGridModel</name>
    <message>
        <location filename="../src/common/resultgrid.cpp" line="+68"/>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abs.</source>
        <translation>吸光度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trans.</source>
        <translation>透射比</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trans</source>
        <translation>透射比</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conc.</source>
        <translation>浓度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conc</source>
        <translation>浓度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sec.</source>
        <translation>秒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>below range</source>
        <translation>低于范围</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>above range</source>
        <translation>高于范围</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>below Low</source>
        <translation>低于下限</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>above High</source>
        <translation>高于上限</translation>
    </message>
</context>
<context>
    <name>varnoket::SerialLink</name>
    <message>
        <location filename="../src/link/seriallink.cpp" line="+85"/>
        <source>%1 does not exist. Check the cable and the USB adapter, then try again.</source>
        <extracomment>%1 is the port, as in: Port 1 (/dev/ttyS0)</extracomment>
        <translation>%1 不存在。请检查电缆和 USB 适配器，然后重试。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is in use by another program. Close that program, then try again.</source>
        <extracomment>%1 is the port, as in: Port 1 (/dev/ttyS0)</extracomment>
        <translation>%1 正被另一个程序使用。请关闭该程序，然后重试。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 may not be used by your user. Add your user to the dialout group (sudo usermod -aG dialout $USER), then log in again.</source>
        <extracomment>%1 is the port, as in: Port 1 (/dev/ttyS0)</extracomment>
        <translation>您的用户无权使用%1。请将您的用户加入 dialout 组（sudo usermod -aG dialout $USER），然后重新登录。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 cannot be opened: %2.</source>
        <extracomment>%1 is the port, as in: Port 1 (/dev/ttyS0); %2 the system&apos;s reason</extracomment>
        <translation>无法打开%1：%2。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port %1 (%2)</source>
        <translation>端口 %1 (%2)</translation>
    </message>
</context>
<context>
    <name>varnoket::SimulatorPanel</name>
    <message>
        <location filename="../src/app/simulatorpanel.cpp" line="+19"/>
        <source>Simulated instrument</source>
        <translation>模拟仪器</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In the cell holder:</source>
        <translation>比色皿架中：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Occluder (for 0%T)</source>
        <translation>挡光块（用于 0%T）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference (for 0A / 100%T)</source>
        <translation>参比（用于 0A / 100%T）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample of absorbance</source>
        <translation>样品，吸光度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reacting sample, starting at</source>
        <translation>反应样品，起始值</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sample absorbance</source>
        <translation>样品吸光度</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Starting absorbance</source>
        <translation>起始吸光度</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Change per minute</source>
        <translation>每分钟变化</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> counts</source>
        <translation> 计数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Noise</source>
        <translation>噪声</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Detector noise:</source>
        <translation>检测器噪声：</translation>
    </message>
</context>
<context>
    <name>varnoket::Startup</name>
    <message>
        <location filename="../src/shell/startup.cpp" line="+103"/>
        <source>Insert occluder into cell holder, and then set 0%T by pressing 0%T button</source>
        <translation>请将挡光块放入比色皿架，然后按 0%T 按钮设置 0%T</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operator</source>
        <translation>操作员</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The program did not end properly last time, and the results it had not saved could not be read (%1).
The file is kept as %2.</source>
        <translation>程序上次未正常结束，其未保存的结果无法读取（%1）。
该文件已另存为 %2。</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+11"/>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>The program did not end properly last time: %1 of &quot;%2&quot; %3 not saved.

Restore them? Yes puts them back in their window, ready to be saved; No deletes them.</source>
        <comment>%1 is &quot;1 result&quot; or &quot;n results&quot;, %2 the mode, %3 &quot;was&quot; or &quot;were&quot;</comment>
        <translation>程序上次未正常结束：“%2”的 %1%3保存。

是否恢复？“是”将它们放回其窗口，可供保存；“否”将其删除。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 result</source>
        <translation>1 个结果</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 results</source>
        <translation>%1 个结果</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>was</source>
        <comment>1 result was not saved</comment>
        <translation>未</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>were</source>
        <comment>n results were not saved</comment>
        <translation>未</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The restored results cannot be kept safe in case the program or the PC stops:
%1

Save them soon.</source>
        <translation>程序或 PC 停止时，恢复的结果无法得到保护：
%1

请尽快保存。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>varnoket::WavelengthGroup</name>
    <message>
        <location filename="../src/photometric/wavelengthgroup.cpp" line="+22"/>
        <location line="+5"/>
        <source>WL Setup:</source>
        <translation>波长设置：</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Wavelength</source>
        <translation>波长</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Invalid Wavelength</source>
        <translation>无效波长</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+18"/>
        <location line="+2"/>
        <source>Wrong</source>
        <translation>操作有误</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Are you kidding me?</source>
        <translation>你在开玩笑吗？</translation>
    </message>
</context>
<context>
    <name>varnoket::frmAbsfm1</name>
    <message>
        <location filename="../src/photometric/frmabsfm1.cpp" line="-84"/>
        <source>WL. range 350~1000nm</source>
        <translation>波长范围 350~1000nm</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>TestMode:</source>
        <translation>测试模式：</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+9"/>
        <location line="+169"/>
        <source>C./Std.</source>
        <translation>C./Std.</translation>
    </message>
    <message>
        <location line="-178"/>
        <location line="+11"/>
        <source>F./Std.</source>
        <translation>F./Std.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Abs.</source>
        <translation>吸光度</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Trans.</source>
        <translation>透射比</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sample ID</source>
        <translation>样品编号</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+222"/>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <location line="-126"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+57"/>
        <location line="+22"/>
        <location line="+4"/>
        <location line="+16"/>
        <location line="+6"/>
        <location line="+6"/>
        <location line="+7"/>
        <source>Wrong</source>
        <translation>操作有误</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Invalid data</source>
        <translation>无效数据</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid Parameter</source>
        <translation>无效参数</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+12"/>
        <location line="+7"/>
        <source>Please input whole parameter</source>
        <translation>请输入完整参数</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Please insert the right samples</source>
        <translation>请放入正确的样品</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Ready to Test</source>
        <translation>准备测试</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Data Files(*.tst)</source>
        <translation>数据文件(*.tst)</translation>
    </message>
</context>
<context>
    <name>varnoket::frmAppSetup</name>
    <message>
        <location filename="../src/shell/frmappsetup.cpp" line="+21"/>
        <source>Application</source>
        <translation>应用</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>varnoket::frmConcfm2</name>
    <message>
        <location filename="../src/curve/frmconcfm2.cpp" line="-122"/>
        <source>WL. range 325~1000nm</source>
        <translation>波长范围 325~1000nm</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sample Count:</source>
        <translation>标样数：</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sample Count</source>
        <translation>标样数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C. Unit:</source>
        <translation>浓度单位:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Parameter Setup:</source>
        <translation>参数设置：</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+10"/>
        <source>Conc.</source>
        <translation>浓度</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+2"/>
        <location line="+13"/>
        <source>Abs.</source>
        <translation>吸光度</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Standard %1</source>
        <translation>标样 %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Draw/Exchange</source>
        <translation>绘制/切换</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sample ID:</source>
        <translation>样品编号：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <location line="+286"/>
        <source>Slope and intercept typed: not fitted to the standards</source>
        <translation>斜率和截距为手动输入：未按标样拟合</translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+98"/>
        <source>Caculation Failed!</source>
        <translation>计算失败！</translation>
    </message>
    <message>
        <location line="-98"/>
        <location line="+98"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="-97"/>
        <location line="+30"/>
        <source>Invalid data</source>
        <translation>无效数据</translation>
    </message>
</context>
<context>
    <name>varnoket::frmKSetup</name>
    <message>
        <location filename="../src/curve/frmksetup.cpp" line="+21"/>
        <source>Slope/Intercept</source>
        <translation>斜率/截距</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Slope(K):</source>
        <translation>斜率(K)：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inter.(B):</source>
        <translation>截距(B)：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Intercept range -0.5~2.5</source>
        <translation>截距范围 -0.5~2.5</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wrong</source>
        <translation>操作有误</translation>
    </message>
</context>
<context>
    <name>varnoket::frmStart</name>
    <message>
        <location filename="../src/shell/frmstart.cpp" line="+28"/>
        <source>Visible spectrophotometer, 325 - 1000 nm
Control and data program</source>
        <translation>可见分光光度计，325 - 1000 nm
控制和数据程序</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Connect</source>
        <translation>连接(&amp;C)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Exit</source>
        <translation>退出(&amp;E)</translation>
    </message>
</context>
<context>
    <name>varnoket::frmTimefm5</name>
    <message>
        <location filename="../src/kinetics/frmtimefm5.cpp" line="-108"/>
        <source>WL. range 325~1000nm</source>
        <translation>波长范围 325~1000nm</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Hour</source>
        <translation>时</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Minute</source>
        <translation>分</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Second</source>
        <translation>秒</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>TestTime:</source>
        <translation>测试时长：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interval:</source>
        <translation>间隔：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DelayTime</source>
        <translation>延迟时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Factor</source>
        <translation>系数</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>C. Unit:</source>
        <translation>浓度单位：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Coordinates:</source>
        <translation>坐标：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>上限</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low:</source>
        <translation>下限：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Return</source>
        <translation>返回</translation>
    </message>
    <message>
        <location line="+137"/>
        <location line="+47"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>over %1 to %2 s</source>
        <translation>拟合 %1 至 %2 s</translation>
    </message>
</context>
<context>
    <name>varnoket::mdiform1</name>
    <message>
        <location filename="../src/shell/mdiform1.cpp" line="+49"/>
        <source>A &quot;%1&quot; record of %2 bytes was too large to keep in the archive. The archive keeps its size and fingerprint instead; your results are unchanged.</source>
        <translation>一条 %2 字节的“%1”记录太大，无法保存在存档中。存档改为保存其大小和指纹；您的结果没有改变。</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+288"/>
        <source>Archive</source>
        <translation>存档</translation>
    </message>
    <message>
        <location line="-257"/>
        <source>Si&amp;gn...</source>
        <translation>签名(&amp;G)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sign the saved results on screen with your own account (Alt+G)</source>
        <translation>用您自己的帐户为屏幕上已保存的结果签名 (Alt+G)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;History</source>
        <translation>历史(&amp;H)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every result and action kept in the archive (Alt+H, Ctrl+H)</source>
        <translation>存档中保存的每个结果和每项操作 (Alt+H, Ctrl+H)</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>The instrument is no longer connected.
Readings have stopped. Your results are kept. Check the cable and reconnect the instrument, then calibrate again (0%T, then 0A / 100%T): readings resume.</source>
        <translation>仪器已断开连接。
读数已停止。您的结果已保留。请检查电缆并重新连接仪器，然后重新校准（先 0%T，再 0A / 100%T）：读数即恢复。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Results can be reopened when a file can be opened: after both calibrations, and not during a calibration or a time-scan run.</source>
        <translation>能打开文件时才能重新打开结果：两项校准都完成后，且不在校准或时间扫描运行期间。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>History</source>
        <translation>历史</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Results of %1, sample &quot;%2&quot;, operator &quot;%3&quot; (result set %4)</source>
        <translation>%1 的结果，样品“%2”，操作员“%3”（结果集 %4）</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Wavelength changed: set 0A/100%T again</source>
        <translation>波长已改变：请重新设置 0A/100%T</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The reference was taken at %1 nm; readings at another wavelength are not absorbances against it.</source>
        <translation>参比是在 %1 nm 下测得的；在其他波长下的读数不是相对于它的吸光度。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The archive cannot be written at the moment:
%1

Records waiting to be written: %2. They are lost if the program ends now.

End anyway?</source>
        <translation>存档目前无法写入：
%1

等待写入的记录：%2 条。如果现在结束程序，它们将丢失。

仍要结束吗？</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+18"/>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Unsaved results cannot be kept safe in case the program or the PC stops:
%1

Your results are still here. Save them soon.</source>
        <translation>程序或 PC 停止时，未保存的结果无法得到保护：
%1

您的结果仍在此处。请尽快保存。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>varnoket::sign::SignDialog</name>
    <message>
        <location filename="../src/sign/signdialog.cpp" line="+19"/>
        <source>Sign results</source>
        <translation>为结果签名</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Sign</source>
        <translation>签名(&amp;S)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Meaning:</source>
        <translation>含义(&amp;M)：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Meaning</source>
        <translation>含义</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Account:</source>
        <translation>帐户(&amp;A)：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Account</source>
        <translation>帐户</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Password:</source>
        <translation>密码(&amp;P)：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;omment:</source>
        <translation>备注(&amp;O)：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Comment</source>
        <translation>备注</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Type the signer&apos;s account and password.</source>
        <translation>请输入签名人的帐户和密码。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Checking the password…</source>
        <translation>正在检查密码…</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>varnoket::sign::SigningService</name>
    <message>
        <location filename="../src/sign/signingservice.cpp" line="+56"/>
        <source>A signing is in progress already.</source>
        <translation>已有一个签名正在进行。</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The lab&apos;s server was not reached, so these results cannot be read: nothing was signed (%1).</source>
        <translation>无法连接实验室的服务器，因此无法读取这些结果：未签名任何内容（%1）。</translation>
    </message>
</context>
</TS>
