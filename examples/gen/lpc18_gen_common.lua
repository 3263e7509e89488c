-- LPC18xx 生成スクリプトの共通部: パラメータの問い合わせと生成ファイルの書き出し
-- 各スクリプトが dofile で読み込む。文字コードは Shift_JIS (コードページ 932)。
local M = {}

-- 構成ツールのパス (D:\out\x) を io ライブラリが開けるパス (/out/x) にする
function M.syspath(path)
  return (path:gsub('^%a:', ''):gsub('\\', '/'))
end

-- 整数パラメータ: 回答のない名前は 0
function M.int(name, index)
  return VRTGetParamInteger(name, index or 0)
end

-- フラグ (0/1) を真偽値として
function M.flag(name, index)
  return M.int(name, index) ~= 0
end

-- 文字列パラメータ: 回答がなければ生成を中止する
function M.text(name, index)
  local value = VRTGetParamString(name, index or 0)
  if value == nil then
    error(string.format('パラメータ %s (インデックス %d) に回答がありません', name, index or 0), 2)
  end
  return value
end

-- 文字列パラメータ: 回答がなければ default
function M.opttext(name, index, default)
  local value = VRTGetParamString(name, index or 0)
  if value == nil then
    return default
  end
  return value
end

-- 32 ビットの符号なし値 (問い合わせの答えは符号付き 32 ビット)
function M.u32(value)
  return value % 4294967296
end

function M.hex(value, digits)
  return string.format('0x%0' .. (digits or 8) .. 'X', M.u32(value))
end

-- C の文字列リテラル
function M.cstring(text)
  return '"' .. text:gsub('[\\"]', '\\%0') .. '"'
end

-- text をファイル path (io ライブラリのパス) に書き出す。開く・書く・閉じるのどれかが失敗したら
-- 書きかけのファイルを消し、shown (利用者に見せるパス、省略時は path) と理由を添えて生成を中止する。
-- level はエラーの位置: 1 でこの関数を呼んだ行、2 でその呼び出し元の行。
function M.writefile(path, text, shown, level)
  local file, reason = io.open(path, 'wb')
  if file then
    local written, writeReason = file:write(text)
    local closed, closeReason = file:close()
    if written and closed then
      return
    end
    reason = writeReason or closeReason
    os.remove(path)
  elseif reason and reason:sub(1, #path + 2) == path .. ': ' then
    reason = reason:sub(#path + 3)
  end
  error(string.format('%s を書き出せません: %s', shown or path, tostring(reason)), (level or 1) + 1)
end

local Output = {}
Output.__index = Output

function Output:line(format, ...)
  self.lines[#self.lines + 1] = select('#', ...) > 0 and string.format(format, ...) or format
end

function Output:blank()
  self.lines[#self.lines + 1] = ''
end

-- #define NAME VALUE /* コメント */ (名前を揃える)
function Output:define(name, value, comment)
  local text = string.format('#define %-36s %s', name, tostring(value))
  if comment then
    text = string.format('%-60s /* %s */', text, comment)
  end
  self.lines[#self.lines + 1] = text
end

function Output:close()
  if self.guard then
    self:blank()
    self:line('#endif /* %s */', self.guard)
  end
  M.writefile(self.path, table.concat(self.lines, '\n') .. '\n', self.shown, 2)
end

-- 出力パス (VRTGetOutputFile) + suffix のファイルを作る。ヘッダには二重読み込み防止を付ける。
function M.open(suffix, title)
  local base = VRTGetOutputFile()
  local name = base:match('[^\\]*$') .. suffix
  local output = setmetatable({ path = M.syspath(base) .. suffix, shown = base .. suffix, lines = {} }, Output)
  output:line('/*')
  output:line(' * %s', name)
  output:line(' * %s', title)
  output:line(' *')
  output:line(' * このファイルは Orv 構成ツールが自動生成しました。直接編集しないでください。')
  output:line(' * 設定を変更するときは構成ツールで変更し、再生成してください。')
  output:line(' */')
  output:blank()
  if suffix:match('%.h$') then
    output.guard = name:upper():gsub('[^%w]', '_') .. '_'
    output:line('#ifndef %s', output.guard)
    output:line('#define %s', output.guard)
    output:blank()
  end
  return output
end

-- ベースクロック i (CGU の BASE_*_CLK レジスタの順): 使用フラグ、ソース (CLK_SEL の値) と
-- 構成ツールが計算した周波数。周波数はソースの周波数そのもので、使用フラグでは 0 にならない。
function M.baseClock(i)
  return {
    use = M.flag('CFG_LPC18_CLOCK_OUTCLK_USE', i),
    source = M.int('CFG_LPC18_CLOCK_OUTCLK_CLKSEL', i),
    freq = M.u32(M.int('CFG_LPC18_CLOCK_OUTCLK', i)),
  }
end

return M
